#pragma once
// The device module of mcu-87c552: the frame's program, read, verify and blank check on
// the selected type, zone and key table; the decoded reads of compare and display; the
// main-menu commands through the family's handler.

#include <functional>
#include <optional>

#include "device/port_control.hpp"
#include "mcu552/device.hpp"

namespace mcu552 {

// What an operation of the run works on, read when it starts.
struct RunInputs {
  std::function<std::optional<Selected>()> selected;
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
    const std::optional<Selected> t = inputs_.selected();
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
    const std::optional<Selected> t = inputs_.selected();
    if (!t) return device::kNoAnswer;
    device_.read_begin(*t);
    words_ = t->row->word_wide != 0;
    word_at_.reset();
    return 0;
  }
  // A 16-bit type's words by byte address: the low byte at 2 x the word address.
  int read_byte(std::uint32_t address) override {
    if (!words_) return device_.read_next(address, inputs_.key) & 0xFF;
    if (word_at_ != address / 2) {
      word_ = device_.read_next(address / 2, inputs_.key);
      word_at_ = address / 2;
    }
    return (address % 2 ? word_ >> 8 : word_) & 0xFF;
  }
  void read_end() override { device_.read_end(); }
  bool device_command(std::uint16_t key) override { return commands_ && commands_(key); }

  Device& device() { return device_; }

 private:
  Device device_;
  bool words_ = false;
  std::optional<std::uint32_t> word_at_;
  std::uint16_t word_ = 0;
  RunInputs inputs_;
  Commands commands_;
};

}  // namespace mcu552
