#pragma once
// The device module of z86e40-mcu: the Z86E40 in its EPROM mode. Program (25 tries of
// a 1 ms pulse, then one pulse of 3 ms per try), read, verify and blank check of the
// zone, and the three option bits (lock bit, RC oscillator select, RAM protect), each
// 100 pulses without a read-back. Results: 0, or 1 with fail_address (a failure, or
// Esc during the walk).

#include <functional>
#include <memory>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "mcu_eprom_family/family.hpp"

namespace z86e40 {

struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
};

// The option bits, as option_z86 numbers them.
enum class OptionBit { RamProtect = 0, LockBit = 1, RcOscillator = 2 };

inline constexpr int kTries = 25;
inline constexpr std::uint16_t kProgramVcc = 150, kReadVcc = 125, kVop = 125;

class Z86e40Module final : public device::PortControl {
 public:
  Z86e40Module(port::Port& port, console::Console& console, std::function<WalkZone()> zone, console::Buffer& buffer)
      : PortControl(port), console_(console), zone_(std::move(zone)), buffer_(buffer) {}

  // Program, Read, Verify, Blank; Security with Selector 1 (lock bit), 2 (RC
  // oscillator) or 0 (RAM protect).
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop_z86e40();
  int readop_z86e40() { return read_walk(Walk::Read); }
  int verifyop_z86e40() { return read_walk(Walk::Verify); }
  int blankop_z86e40() { return read_walk(Walk::Blank); }
  void option_z86(OptionBit mode);

 private:
  enum class Walk { Read, Verify, Blank };
  void addr_z86(std::uint32_t address);
  void put_data(std::uint8_t byte);
  std::uint8_t get_data();
  void pin(int n, bool high);
  void vop_on(int n, bool on);
  void vcc(bool on);
  void show_address(std::uint32_t address);
  // Supply off, 200 ms, the levels 0, 500 ms, every latch idle.
  void power_down();
  void read_power_up();
  void read_power_down(bool blank);
  int read_walk(Walk walk);

  console::Console& console_;
  std::function<WalkZone()> zone_;
  console::Buffer& buffer_;
  std::uint32_t fail_address_ = 0;
  bool reading_ = false;
};

// Zilog with its one type, the Vpp and Vcc tables.
mcu_eprom_family::McuTables tables();

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace z86e40
