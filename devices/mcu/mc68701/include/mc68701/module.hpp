#pragma once
// The device module of mc68701-mcu: the MC68701 and MC68701U4 in their bootstrap mode.
// The part does the work: it takes one command byte (the operation and, for programming,
// the pulse length), then exchanges the data bytes one at a time over an 8-bit port with
// a strobe (pin 2) and a ready line (pin 3).
// Results: 0; 1 after a failure with fail_address, or after Esc; kDeviceError when the
// part did not answer as its firmware does ("Device error" at row 14, column 41).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "device/type_tables.hpp"

namespace mc68701 {

struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 0, devstart = 0;
};

// Program speed: the pulse the part applies to each byte.
enum class Speed { Normal = 0, Medium = 1, Fast = 2 };
inline constexpr std::array<int, 3> kPulseMs{50, 40, 30};

// A type row: name, EPROM size, the 16-bit field of the table and the EPROM's first
// address; the command bytes of its firmware.
struct TypeRow {
  const char* name;
  std::uint32_t size;
  std::uint16_t field;
  std::uint32_t eprom_start;
  std::array<std::uint8_t, 3> program;  // by Speed
  std::uint8_t read, blank;
};

// MOTOROLA with MC 68701 and MC 68701U4.
device::TypeTables<TypeRow> tables();

inline constexpr int kDeviceError = 2;

struct ModuleInputs {
  std::function<WalkZone()> zone;
  std::function<const TypeRow*()> type;
  std::function<Speed()> speed;
};

class Mc68701Module final : public device::PortControl {
 public:
  Mc68701Module(port::Port& port, console::Console& console, ModuleInputs inputs, console::Buffer& buffer)
      : PortControl(port), console_(console), in_(std::move(inputs)), buffer_(buffer) {}

  // Program, Read, Verify, Blank.
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return fail_address_; }
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop_68701();
  int readop_68701() { return read_walk(false); }
  int verifyop_68701() { return read_walk(true); }
  int blankop_68701();

 private:
  void pin(int n, bool high);
  bool ready();
  void port_out_68701(std::uint8_t byte);
  std::uint8_t port_in_68701();
  void mode_supply(bool on);
  // Powers the part into its bootstrap mode and sends the command; true when the
  // handshake answered.
  bool opening(std::uint8_t command, bool programming, bool verify);
  void closing(bool programmed);
  std::optional<std::uint8_t> read_cycle();
  int device_error();
  int read_walk(bool verify);
  void show_address(std::uint32_t address);
  // The bytes from the EPROM start up to the zone's device start: the part numbers
  // its bytes from there.
  std::uint32_t lead_in(const TypeRow& row, const WalkZone& z) const;

  console::Console& console_;
  ModuleInputs in_;
  console::Buffer& buffer_;
  std::uint32_t fail_address_ = 0;
  bool reading_ = false;
  std::uint32_t next_read_ = 0;  // the device address the part gives next
};

}  // namespace mc68701
