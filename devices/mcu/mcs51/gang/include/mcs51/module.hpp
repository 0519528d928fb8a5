#pragma once
// The device module of 87c51-mcu: the programmer control of every module and the gang.
// Its operation screens and main-menu commands are the family's: they call the gang
// directly, and a device command goes to the handler the family gives.

#include <functional>

#include "device/port_control.hpp"
#include "mcs51/gang.hpp"

namespace mcs51 {

class Mcs51Module final : public device::PortControl {
 public:
  using Commands = std::function<bool(std::uint16_t key)>;
  Mcs51Module(port::Port& port, console::Console& console, Commands commands)
      : PortControl(port), gang_(port, console), commands_(std::move(commands)) {}

  // Every operation comes through the family's screens.
  int operate(device::Op, const device::OpArgument&) override { return device::kRefused; }
  bool device_command(std::uint16_t key) override { return commands_ && commands_(key); }

  Gang& gang() { return gang_; }

 private:
  Gang gang_;
  Commands commands_;
};

}  // namespace mcs51
