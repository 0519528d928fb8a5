#pragma once
// The device module of 87c196-mcu: the 16-bit EPROM of an MCS-96 part in its slave
// programming mode, words low byte first from 2000h. Each word goes out as an address
// latched on pin 18, then the data word and the type's train of program pulses on pin
// 17; the part's status lines (pins 23 and 24) tell whether it took. Program, read,
// verify, blank check, the two lock bits of the configuration byte at 2018h (read,
// modified, written back) and the UPROM bits DEI and DED; the reserved windows are never
// programmed, compared or blank-checked. Every operation powers the part, works and
// powers it down on every path, Vpp off before the supply.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "mcs96/types.hpp"
#include "mcu_eprom/engine.hpp"
#include "port/port.hpp"

namespace mcs96 {

class Mcs96Module final : public device::PortControl {
 public:
  struct Inputs {
    std::function<std::optional<Selected>()> selected;
    std::function<mcu_eprom::Zone()> zone;
    console::Buffer& buffer;
  };
  Mcs96Module(port::Port& port, console::Console& console, Inputs in);

  // Security: the lock bits, Uprom: the UPROM bits, each by a Selector (1 lock bit 0 or
  // DEI, 2 lock bit 1 or DED, 3 both) or the key that started it (Y, 1, 2).
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return resultadr_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop(const Selected& t);
  int readop(const Selected& t);
  int verifyop(const Selected& t);
  int blankop(const Selected& t);
  int lockop(const Selected& t, int sel);
  int upromop(const Selected& t, int sel);

 private:
  void wrword_e4e3(std::uint16_t w);
  void wrword_e3e4(std::uint16_t w);
  void strobe_address();
  void pulses(const Selected& t);
  bool status_ok(const Selected& t);
  void nibbles(std::uint8_t low, std::uint8_t high);
  bool write_word(const Selected& t, std::uint16_t address, std::uint16_t data);
  std::uint16_t read_word(std::uint16_t address, port::DelayId settle);
  // The address a read walk sends for an absolute word address.
  static std::uint16_t read_address(const Selected& t, std::uint32_t a);

  void power_up(const Selected& t, std::uint16_t first_wait_ms);
  void power_down(std::uint16_t fall_ms, std::uint16_t end_ms);
  // The words of the zone: `each(device address, buffer address)` true to go on;
  // kFailed when it stopped (resultadr set) or ESC, polled by `poll`.
  int walk(const Selected& t, bool skip_reserved, bool program,
           const std::function<bool(std::uint32_t, std::uint32_t)>& each);

  Inputs in_;
  mcu_eprom::Engine engine_;
  std::uint32_t resultadr_ = 0;
  std::optional<Selected> reading_;
  std::optional<std::uint32_t> word_read_;
  std::uint16_t word_ = 0xFFFF;
};

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& inputs);

}  // namespace mcs96
