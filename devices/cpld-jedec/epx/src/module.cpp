#include "epx/module.hpp"

#include <algorithm>

#include "epx/editors.hpp"
#include "epx/reports.hpp"


namespace epx {

EpxModule::EpxModule(EpxContext context)
    : device::PortControl(context.port), c_(context), driver_(context.port, context.selection) {}

std::span<std::uint8_t> EpxModule::fuses(console::Buffer& b) const {
  return b.bytes(0, std::min<std::uint32_t>(geometry().total(), b.BufferLength()));
}

void EpxModule::type_selected() {
  driver_.id_check_off = false;
  noted_ = false;
}

void EpxModule::note_unchecked() {
  if (noted_ || checks_id(driver_.class_())) return;
  noted_ = true;
  c_.console.attrib(21, 41, " ID of this type is not checked ", 0x3F);
}

int EpxModule::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::ToWork: std::ranges::copy(buffer(), work().begin()); return 0;
    case device::Op::FromWork: std::ranges::copy(work(), buffer().begin()); return 0;
    default: break;
  }
  note_unchecked();
  switch (op) {
    case device::Op::Program: return driver_.progop(work());
    case device::Op::Read: return driver_.readop(work(), char(device::argument_value<device::Key>(argument, 'R')));
    case device::Op::Verify: return driver_.verifyop(work(), buffer());
    case device::Op::Blank: return driver_.blankop(work());
    case device::Op::Security: return driver_.secure(work(), buffer());
    case device::Op::Erase: {
      const int r = driver_.eraseop();
      return r == kEraseNotFinished ? kEraseUnfinished : r;
    }
    default: return device::kNoOperation;
  }
}

// The editors change the work buffer: the main buffer's map goes in first and back after.
void EpxModule::fuse_menu() {
  std::ranges::copy(buffer(), work().begin());
  epx::fuse_menu(c_.console, work(), geometry());
  std::ranges::copy(work(), buffer().begin());
}

void EpxModule::internal_menu() { epx::internal_menu(c_.console, driver_); }

void EpxModule::report_result(int row, int column, int code) { fuse_error_cfb(c_.console, row, column, code, driver_.failure()); }

}  // namespace epx
