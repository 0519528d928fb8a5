#pragma once
// The device module of 87c751-mcu: the frame's program, read, verify and blank check on
// the selected type, the zone and the key table; the decoded reads of compare and
// display; the main-menu commands through the family's handler.

#include <functional>

#include "c75x/device.hpp"
#include "device/port_control.hpp"

namespace c75x {

struct RunInputs {
  std::function<const TypeRow*()> type;
  std::function<mcu_eprom::Zone()> zone;
  console::Buffer& buffer;
  const mcs51_encryption::KeyTable& key;
};

class Module final : public device::PortControl {
 public:
  using Commands = std::function<bool(std::uint16_t key)>;
  Module(port::Port& port, console::Console& console, RunInputs inputs, Commands commands)
      : PortControl(port), device_(port, console), inputs_(std::move(inputs)), commands_(std::move(commands)) {}

  int operate(device::Op op, const device::OpArgument&) override {
    const TypeRow* t = inputs_.type();
    if (!t) return device::kRefused;
    const mcu_eprom::Zone zone = inputs_.zone();
    switch (op) {
      case device::Op::Program: return device_.progop(*t, zone, inputs_.buffer, inputs_.key);
      case device::Op::Read: return device_.readop(*t, zone, inputs_.buffer, inputs_.key);
      case device::Op::Verify: return device_.verifyop(*t, zone, inputs_.buffer, inputs_.key);
      case device::Op::Blank: return device_.blankop(*t, zone, inputs_.buffer);
      default: return device::kRefused;
    }
  }
  std::uint32_t resultadr() const override { return device_.resultadr(); }

  int read_begin(int) override {
    reading_ = inputs_.type();
    if (!reading_) return device::kRefused;
    device_.read_begin(*reading_);
    return 0;
  }
  int read_byte(std::uint32_t address) override {
    return reading_ ? device_.read_next(*reading_, address, inputs_.key) : device::kNoAnswer;
  }
  void read_end() override {
    if (reading_) device_.read_end();
    reading_ = nullptr;
  }
  bool device_command(std::uint16_t key) override { return commands_ && commands_(key); }

  Device& device() { return device_; }

 private:
  Device device_;
  RunInputs inputs_;
  Commands commands_;
  const TypeRow* reading_ = nullptr;
};

}  // namespace c75x
