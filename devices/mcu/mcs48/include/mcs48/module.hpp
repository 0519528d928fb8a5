#pragma once
// The device module of 8748-mcu: the programmer control of every module and the gang.
// Program, verify, blank check, AUTO and the security bit are the family's own screens
// over the gang; the frame's read, display and compare screens read socket 1 here.

#include <functional>
#include <optional>

#include "device/port_control.hpp"
#include "mcs48/gang.hpp"

namespace mcs48 {

class Mcs48Module final : public device::PortControl {
 public:
  struct Inputs {
    std::function<std::optional<Selected>()> selected;
    std::function<mcu_eprom::Zone()> zone;
    console::Buffer& buffer;
  };
  Mcs48Module(port::Port& port, console::Console& console, Inputs in)
      : PortControl(port), gang_(port, console), in_(std::move(in)) {}

  // Read (socket 1 into the buffer); the other operations come through the family's screens.
  int operate(device::Op op, const device::OpArgument&) override;
  std::uint32_t resultadr() const override { return gang_.resultadr(); }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  Gang& gang() { return gang_; }

 private:
  Gang gang_;
  Inputs in_;
  bool reading_ = false;
};

}  // namespace mcs48
