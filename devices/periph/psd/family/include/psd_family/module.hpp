#pragma once
// The device module of the PSD programs: the programmer control every module has; the
// menus call the area routines themselves, so the frame's generic operations are
// refused, and the program's own keys go to the family.

#include <functional>

#include "device/port_control.hpp"

namespace psd_family {

class PsdModule final : public device::PortControl {
 public:
  using PortControl::PortControl;
  int operate(device::Op, const device::OpArgument&) override { return device::kNoOperation; }
  bool device_command(std::uint16_t key) override { return command && command(key); }
  std::function<bool(std::uint16_t)> command;
};

}  // namespace psd_family
