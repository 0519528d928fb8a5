#pragma once
// An ST62T/E15, E25 or E65B on its adaptor, programmed through its two-wire frames.
//
// Wiring: the E15 and E25 sit in group A (clock pin 9, data into the part on pin 19 through
// an inverter: a low pin is a 1, data out of the part on pin 20, the mode line on pin 17,
// VPP on pin 16, VCC on pin 7); the E65B in group B (clock 26, data in 11, data out 10,
// mode 28, VPP 9, VCC 27).
//
// Mode entry: at least 30 clocks while the mode line is low reset the part; the mode line
// rising while the clock is high starts the programming mode, whose first 2049 falling
// clock edges synchronise it. From then on the part works in frames of 13 clocks: at the
// falling edge of clocks 0-7 it samples bit i of the frame's byte (least significant
// first) and puts bit i of its answer on its data output (an output drives low for 0,
// floats for 1); clocks 8-12 are the gap. The first frames must be FFh and 00h; the third
// gives out the part's 12-bit answer.
// Commands, four frames each:
//   1Fh, address, a turnaround, then the byte at the address given out;
//   0Dh, address in the data window 40h-7Fh, the byte (echoed bit for bit while it comes
//        in, and programmed at the end of its frame while VPP stands at 12-13 V), a frame
//        whose answer is FFh;
//   0Dh, any other address, a turnaround, the byte written to the register (C5h, C8h:
//        80h selects the option space, D8h, C9h: the page of program memory in the data
//        window, EAh: 01h enables the data EEPROM's writes, E8h: its bank 1 or 2) or, on
//        the E65B at 00h-3Fh, to the data EEPROM's selected bank, which then stays busy
//        (register DFh bit 1) for its write time.
// Program memory reads 00h erased and programs only 1 bits; the E15's 2K lie at
// 800h-FFFh (its page register taken modulo 32), the others' 4K at 0-FFFh. The option
// space holds the option byte at page 2Eh, window 40h. The part is readout-protected
// when the byte at FEFh reads FFh and FFAh has bits 0 and 3 set, or FEFh reads other than
// FFh and FFAh reads FFh; a protected part reads 00h everywhere else in program memory.
//
// DEVPROG_SIM_CHIP names: st62te15, st62te25, st62te65b; the shared faults stuck=ADDRESS.BIT
// (a program-memory bit that stays 0) and secured (protected), and the model's own
// echo=ADDRESS (the echo of every write to that address has bit 0 turned) and eebusy (the
// data EEPROM never leaves busy).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/serial_frame.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

struct St62Pins {
  int clock, data_in, data_out, mode, vpp, vcc;
  bool data_in_low_is_one;
};
inline constexpr St62Pins kSt62GroupA{9, 19, 20, 17, 16, 7, true};
inline constexpr St62Pins kSt62GroupB{26, 11, 10, 28, 9, 27, false};

struct St62Part {
  St62Pins pins = kSt62GroupA;
  std::uint32_t first = 0, size = 0x1000;  // program memory
  bool eeprom = false;                     // the E65B's data EEPROM and option byte
  std::uint16_t answer = 0;                // the 12-bit answer of the mode entry
  std::vector<Cell> stuck;                 // (address, bit)
  std::vector<std::uint32_t> bad_echo;
  bool eeprom_stuck_busy = false;
  bool secured = false;
};

class St62 final : public ChipModel {
 public:
  explicit St62(St62Part part);

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  void latch_changed(Socket& socket, std::uint8_t code) override;

  std::uint8_t byte(std::uint32_t address) const;
  // Programs the 1 bits of the value (as a pulse under VPP does).
  void set_byte(std::uint32_t address, std::uint8_t value);
  std::uint8_t eeprom(int index) const { return eeprom_.at(std::size_t(index)); }
  std::uint8_t option_byte() const { return option_; }
  bool protected_() const;
  int entries() const { return entries_; }      // mode entries that synchronised
  int programmed() const { return programmed_; } // window writes with VPP at level
  const RulesChecker& rules() const { return rules_; }

  static constexpr int kResetClocks = 30, kSyncEdges = 2049, kFrameClocks = 13;
  static constexpr std::uint64_t kEepromWriteNs = 300'000;

 private:
  enum class State : std::uint8_t { Off, Reset, Running, Sync, Frames };
  enum class Stage : std::uint8_t { First, Second, Answer, Command, Address, Turnaround, Data, Trailing, Give };
  void falling_edge(Socket& socket, bool bit, std::uint64_t now, bool vpp_ok);
  void byte_done(std::uint8_t value, std::uint64_t now, bool vpp_ok);
  std::uint8_t read(std::uint8_t address, std::uint64_t now) const;
  void write_window(std::uint8_t address, std::uint8_t value);
  void write_register(std::uint8_t address, std::uint8_t value, std::uint64_t now);
  std::uint32_t program_address(std::uint8_t window) const;
  bool holds(std::uint32_t address) const { return memory_.holds(address); }

  St62Part part_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  EpromCells memory_;
  std::array<std::uint8_t, 128> eeprom_{};
  std::array<std::uint8_t, 256> registers_{};
  std::uint8_t option_ = 0;
  std::uint64_t busy_until_ = 0;

  State state_ = State::Off;
  ClockEdges clock_;
  bool mode_ = false;
  int count_ = 0;  // reset clocks, sync edges or the clock within a frame
  Stage stage_ = Stage::First;
  // What the part gives out during a frame: the echo of the incoming bits, or an answer.
  struct FrameOut {
    bool echo = false;
    std::uint32_t answer = 0xFF;
    int width = 8;
  };
  FrameOut frame_, next_;  // this frame's, and the next one's as the command decided it
  FieldIn in_;
  std::uint8_t command_ = 0, address_ = 0;
  int entries_ = 0, programmed_ = 0;
};

// The part a DEVPROG_SIM_CHIP text describes, or null.
std::unique_ptr<St62> make_st62(std::string_view description);

}  // namespace sim::chips
