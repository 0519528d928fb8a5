#pragma once
// The device module of pic12c5xx-mcu: program memory, configuration word and ID locations
// of the PIC12C508/509 over the 12-bit serial protocol, through the "-PIC12C5X/-S"
// adaptor. Each operation is one power cycle (pins idle, VDD at its level, VPP, the
// walk from the entry position, the power-off order) and returns a result code.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "console/buffer.hpp"
#include "console/console.hpp"
#include "device/port_control.hpp"
#include "pic12c5xx/image.hpp"
#include "pic12c5xx/types.hpp"
#include "pic_serial/engine.hpp"

namespace pic12c5xx {

enum Result : int {
  kPassed = 0,
  kConfigNotBlank = 1,
  kWordNotBlank = 2,
  kIdNotBlank = 3,
  kProgramError = 4,
  kVerifyError = 5,
  kConfigProgramError = 6,
  kConfigVerifyError = 7,
  kIdProgramError = 8,
  kIdVerifyError = 9,
  kProgramPassed = 10,
  kVerifyPassed = 12,
  kConfigProgramPassed = 13,
  kConfigVerifyPassed = 14,
};

enum class Supply : std::uint8_t { Nominal, Low, High };

// The configuration and ID operations, as the Selector of Op::Security.
enum class ConfigOp : int {
  Program = 1,            // progcfg_op: configuration, then the IDs
  VerifyLow = 2,          // verifycfg_op at the low and the high supply
  VerifyHigh = 3,
  ProgramConfigOnly = 4,  // progcfg_only_op
  ProgramIds = 5,         // progid_op
  ReadConfig = 6,         // readcfg_op
  ReadIds = 7,            // readid_op
};

// The target zone: buffer start and end, device start, the zone's last word.
struct WalkZone {
  std::uint32_t bufstart = 0, bufend = 1023, devstart = 0, last_word = 511;
};

struct ModuleInputs {
  std::function<Working()> working;
  std::function<WalkZone()> zone;
  console::Buffer* buffer = nullptr;
  ConfigImage* image = nullptr;  // the run's configuration and IDs
};

// The adaptor's lines: clock on socket pins 22 and 30, data on 23 and 31, read at pin 23.
pic_serial::SerialLines adaptor_lines();

class Pic12Module final : public device::PortControl {
 public:
  Pic12Module(port::Port& port, console::Console& console, ModuleInputs inputs);

  // Program, Verify (Level 2 low, 1 high), Read, Blank; Security with a ConfigOp as
  // Selector.
  int operate(device::Op op, const device::OpArgument& argument) override;
  std::uint32_t resultadr() const override { return error_address_; }
  // Display and compare: programming mode, one increment, then the bytes of the words by
  // byte address (even: the word's low byte, odd: its high byte at 4 bits); an address
  // behind the counter starts a new power cycle.
  int read_begin(int part) override;
  int read_byte(std::uint32_t address) override;
  void read_end() override;

  int progop();
  int verifyop(Supply level);
  int progcfg_op();
  int verifycfg_op(Supply level);
  int readop();
  int blankop();
  int readcfg_op();
  int progcfg_only_op();
  int progid_op();
  int readid_op();

  // The progress counter the operations count up (shown under COUNTER).
  std::uint32_t counter() const { return counter_; }

 private:
  // Pins idle, VDD at the level, VPP on, the steps, the power-off order: on every path.
  int power_cycle(Supply level, const std::function<int()>& steps);
  void pins_idle();
  void vdd_on(Supply level);
  void vpp_on();
  void pic_power_off();
  void count_step();
  void increment();
  void skip_to(std::uint32_t word);
  void skip_to_id() { skip_to(working_.id_start()); }
  // The last word the zone's program, verify and blank-check walks touch.
  std::uint32_t walk_end(const WalkZone& z) const;
  std::uint32_t buffer_address(const WalkZone& z, std::uint32_t word) const {
    return z.bufstart + 2 * (word - z.devstart);
  }
  bool in_buffer(const WalkZone& z, std::uint32_t word) const;
  int failed(int code, std::uint32_t word) {
    error_address_ = word;
    return code;
  }
  pic_serial::PulseUnit unit();

  int read_config();
  int blank_config();
  int program_config();
  int verify_config();
  int read_memory();
  int program_memory();
  int verify_memory();
  int blank_memory();
  int read_id();
  int program_id();
  int verify_id();
  int blank_id();

  pic_serial::SerialEngine engine_;
  console::Console& console_;
  ModuleInputs inputs_;
  Working working_;
  std::uint32_t position_ = 0;  // the part's address counter
  std::uint32_t counter_ = 0;
  std::uint32_t error_address_ = 0;
  bool reading_ = false;
  std::optional<std::pair<std::uint32_t, std::uint16_t>> read_word_;  // the word a display read last
};

}  // namespace pic12c5xx
