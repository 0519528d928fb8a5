#include "epld/module.hpp"

#include <algorithm>

#include "epld/ep1210.hpp"
#include "epld/reports.hpp"

namespace epld {

EpldModule::EpldModule(EpldContext context, std::unique_ptr<EpldDriver> driver, Geometry geometry, ReportForm form)
    : device::PortControl(context.port),
      c_(context),
      driver_(std::move(driver)),
      geometry_(std::move(geometry)),
      form_(form) {}

std::span<std::uint8_t> EpldModule::fuses(console::Buffer& b) const {
  return b.bytes(0, std::min<std::uint32_t>(geometry_.total(), b.BufferLength()));
}

int EpldModule::operate(device::Op op, const device::OpArgument&) {
  switch (op) {
    case device::Op::ToWork: std::ranges::copy(buffer(), work().begin()); return 0;
    case device::Op::FromWork: std::ranges::copy(work(), buffer().begin()); return 0;
    case device::Op::Program: return driver_->progop(work());
    case device::Op::Read: return driver_->readop(work());
    case device::Op::Verify: return driver_->verifyop(work(), buffer());
    case device::Op::Blank: return driver_->blankop(work());
    case device::Op::Security: return driver_->secure();
    default: return device::kNoOperation;
  }
}

void EpldModule::report_result(int row, int column, int code) {
  const Failure& f = driver_->failure();
  switch (form_) {
    case ReportForm::ShowErrorAt: report(c_.console, show_error_at_lines(), row, column, code, f); return;
    case ReportForm::OpResult: op_result(c_.console, row, column, code, f); return;
    case ReportForm::OpErrorMsg:
      if (code == kEp1210NothingChecked) nothing_checked(c_.console, row, column);
      else if (code == 1 || code == 2) report(c_.console, op_error_msg_lines(), row, column, code, f);
      return;
  }
}

}  // namespace epld
