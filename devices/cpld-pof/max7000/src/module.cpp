#include "max7000/module.hpp"

#include <algorithm>

namespace max7000 {

pof_image::ImageForm image_form(Program p) {
  return p == Program::Epm7032 ? pof_image::exact_tags_form() : pof_image::tag_walk_form();
}

const TypeRow* type_row(Program p, int typno) {
  const auto rows = type_rows(p);
  if (typno < 0 || std::size_t(typno) + 1 >= rows.size()) return nullptr;
  return &rows[std::size_t(typno)];
}

void lay_empty_image(Program p, int typno, console::Buffer& buffer) {
  const TypeRow* row = type_row(p, typno);
  const pof_image::ImageForm form = image_form(p);
  pof_image::zero_image(buffer);
  pof_image::build_data_packet(buffer, form, row ? row->size : 0);
  pof_image::pof_header(buffer, form, row ? row->name : "");
}

Max7000Module::Max7000Module(port::Port& port, Program program, console::Buffer& buffer, console::Buffer& display)
    : PortControl(port), program_(program), buffer_(buffer), display_(display), form_(image_form(program)) {}

void Max7000Module::select(int typno) {
  typno_ = typno;
  engine_.reset();
  driver_.reset();
  const TypeRow* r = row();
  if (!r) return;
  driver_.emplace(port(), r->group, r->chains);
  engine_.emplace(*driver_, block_tables(program_, typno), accepted_ids(program_, typno), policy_of(program_));
}

bool Max7000Module::load_pof(std::span<const std::uint8_t> file) {
  follow_selection();
  return pof_image::load_file(buffer_, form_, file) == pof_image::FileLoad::Loaded;
}

pof_image::PofChecksum Max7000Module::pof_checksums() {
  follow_selection();
  return pof_image::pof_checksums(buffer_, form_, row() ? row()->name : "");
}

void Max7000Module::clear_image() {
  const std::uint32_t bytes = std::min({program_ == Program::Epm7032 ? 65535u : 8191u, buffer_.BufferLength(),
                                        display_.BufferLength()});
  for (std::uint32_t a = 0; a < bytes; ++a) display_.WriteToBuffer(buffer_.ReadBuffer(a), a);
}

int Max7000Module::operate(device::Op op, const device::OpArgument& argument) {
  follow_selection();
  // A selection outside the tables is refused before any voltage is set.
  if (!engine_) return device::kRefused;
  engine_->check_id_off = check_id_off;
  engine_->show_retry = debug_mode() ? show_retry : nullptr;
  return run(op, argument);
}

int Max7000Module::run(device::Op op, const device::OpArgument& argument) {
  RowChainEngine& e = *engine_;
  switch (op) {
    case device::Op::Program: return e.progop(buffer_);
    case device::Op::Verify: return e.verifyop(buffer_);
    case device::Op::Blank: return e.blankop();
    case device::Op::Erase: return e.eraseop();
    case device::Op::Security: return e.securityop();
    case device::Op::Read: return e.readop(device::argument_value<device::Image>(argument, 0) == 1 ? display_ : buffer_);
    case device::Op::ImageClear: clear_image(); return 0;
    default: return device::kNoOperation;
  }
}

}  // namespace max7000
