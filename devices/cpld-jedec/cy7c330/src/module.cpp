#include "cy7c330/module.hpp"

#include <algorithm>

#include "cy7c330/editor.hpp"
#include "cy7c330/report.hpp"

namespace cy7c330 {

Cy33xModule::Cy33xModule(Cy33xContext context)
    : device::PortControl(context.port), c_(context), driver_(context.port, context.selection.typno) {}

std::span<std::uint8_t> Cy33xModule::fuses(console::Buffer& b) {
  return b.bytes(0, std::min<std::uint32_t>(fuse_total(), b.BufferLength()));
}

void Cy33xModule::copy(console::Buffer& from, console::Buffer& to) {
  const std::span<std::uint8_t> source = fuses(from), target = fuses(to);
  std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
}

int Cy33xModule::operate(device::Op op, const device::OpArgument& argument) {
  driver_.select(type());
  switch (op) {
    case device::Op::Program: return driver_.progop(fuses(c_.buffer));
    case device::Op::Read: return driver_.readop(fuses(c_.work));
    case device::Op::Verify: return driver_.verifyop(fuses(c_.buffer), fuses(c_.work));
    case device::Op::Blank:
      if (device::argument_value<device::Selector>(argument, 0) != kBlankWithoutSecurityTest &&
          driver_.security_test() == kOk)
        return kSecured;
      return driver_.blankop(fuses(c_.work));
    case device::Op::Security: return driver_.securityop();
    case device::Op::ToWork: copy(c_.buffer, c_.work); return kOk;
    case device::Op::FromWork: copy(c_.work, c_.buffer); return kOk;
    default: return device::kNoOperation;
  }
}

void Cy33xModule::report_result(int row, int column, int code) {
  cy_result(c_.console, kind_of(type()), row, column, driver_.failed, code);
}

void Cy33xModule::fuse_edit() {
  copy(c_.buffer, c_.work);
  fuse_map_editor(c_.console, type(), fuses(c_.work));
  copy(c_.work, c_.buffer);
}

}  // namespace cy7c330
