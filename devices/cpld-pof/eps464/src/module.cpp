#include "eps464/module.hpp"

namespace eps464 {

Eps464Module::Eps464Module(port::Port& port, console::Buffer& buffer, console::Buffer& display)
    : PortControl(port), buffer_(buffer), display_(display) {}

void Eps464Module::select(int maker, int typno) {
  selection_ = {maker, typno};
  ops_.reset();
  driver_.reset();
  type_ = device_type(maker, typno);
  if (!type_) return;
  driver_.emplace(port(), *type_, switches);
  ops_.emplace(*driver_);
}

void Eps464Module::follow_selection() {
  if (selected && selected() != selection_) select(selected().first, selected().second);
}

max5000::LoadResult Eps464Module::load(std::span<const std::uint8_t> file) {
  follow_selection();
  if (!type_) return max5000::LoadResult::NotPof;
  return max5000::load_image(packet_layout(*type_), buffer_, file);
}

pof_image::PofChecksum Eps464Module::pof_checksums() {
  follow_selection();
  return pof_image::pof_checksums(buffer_, max5000::image_form(), type_ ? type_->name : std::string_view());
}

std::uint16_t Eps464Module::data_checksum() const {
  return type_ ? max5000::data_checksum(buffer_, type_->checksum_offset) : 0;
}

int Eps464Module::operate(device::Op op, const device::OpArgument& argument) {
  follow_selection();
  // A selection outside the table is refused before any voltage is set.
  if (!ops_) return device::kRefused;
  return max5000::operate_image(*ops_, op, argument, buffer_, display_, zone);
}

}  // namespace eps464
