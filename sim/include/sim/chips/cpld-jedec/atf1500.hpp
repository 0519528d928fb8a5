#pragma once
// The ATF1500 and ATF1500A in their row-programming mode, on the shift-chain toolkit.
//
// Socket pins: supply on pin 40; row address on pins 25-32 (pin 25 the lowest bit);
// serial data in pin 33, clock pin 14 (rising edge), data out pin 1 (driven only in the
// mode); strobe A pin 15, strobe B pin 16 (active low); the mode pins 2 (low) and 34-39
// (high); the programming voltage on pin 21 and, for the mode-entry pulses, on pin 14.
//
// Mode entry: with Vop on pin 21, pin 15 low, pin 16 high and row 1 addressed, a Vop
// pulse on pin 14; Vop taken off pin 21, the mode pins held and exactly 32 clocks; with
// pins 15 and 16 low a second Vop pulse on pin 14; then Vop on pin 21 with pin 16 high.
// Anything else on the way starts it over; the mode ends with the supply.
//
// In the mode the row register has 177 stages. Pin 16 low with pin 15 low loads the
// addressed row: its 176 cells from data out, the row's pulse bit last (row 1 the sleep
// fuse, row 5 the pin keeper, row 0 the security fuse, others 1); row 255 holds the
// signature (word 5 first, each word least significant bit first), row 200 loads zeros
// once the part is secured. Pin 16 low with pin 15 high is a program pulse: the 176
// stages nearest data in program their 0 bits into the row's cells, the data pin's level
// its pulse bit (rows 0-151 and 254, the UES row); on row 246 it erases every cell.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/shift_chain.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

inline constexpr int kAtf1500Rows = 152, kAtf1500RowBits = 176, kAtf1500Stages = 177;
inline constexpr int kAtf1500UesRow = 254, kAtf1500EraseRow = 246, kAtf1500SignatureRow = 255,
                     kAtf1500SecurityRow = 200;

using Atf1500Signature = std::array<std::uint16_t, 6>;  // word 0 first

struct Atf1500Part {
  bool keeper = false;  // the ATF1500A's pin-keeper fuse
  Atf1500Signature signature{};
  std::vector<Cell> stuck;  // (row, bit): cells that never program; row 254 the UES row
  bool secured = false;
  bool programmed = false;  // every cell at 0
};

// The part's own signatures: "atf1500" answers "00" "1F" "15" "00" "00" "S0", "atf1500a"
// the same with "A0" in word 4 and "00" in word 5.
std::optional<Atf1500Part> atf1500_kind(std::string_view name);
inline constexpr Atf1500Signature kBlankSignature{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};

// Supply 4.5-6.5 V (the row mode runs at 6.24 V), at most 7.0 V; pins 14 and 21 at most
// 13.0 V, a programming level from 9 V, 100 ms after the supply came up; every other pin
// at most 7.0 V. Program pulses 0.5-30 ms, erase pulses 40-250 ms, mode-entry pulses
// 5 us-1 ms, each with 10.0-12.0 V on its pin.
PartRules atf1500_rules();

class Atf1500Chip final : public ChipModel {
 public:
  explicit Atf1500Chip(Atf1500Part part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Atf1500Part& part() const { return part_; }
  bool powered() const { return powered_; }
  bool in_mode() const { return in_mode_; }
  bool secured() const { return secured_; }
  // Cell `bit` of row r (0-151, or 254 the UES row).
  bool cell(int row, int bit) const;
  bool sleep_fuse() const { return sleep_; }
  bool keeper_fuse() const { return keeper_; }
  int program_pulses() const { return program_pulses_; }
  int erase_pulses() const { return erase_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }
  std::uint64_t shifts() const { return chain_.shifts(); }

 private:
  std::vector<bool>* row_cells(int row);
  std::vector<bool> row_load(int row) const;
  void entry_pulse(Socket& socket, int row);
  void strobe_b(Socket& socket, bool pin15, int row, std::uint64_t now, std::optional<std::uint64_t> ended);
  void forward(Socket& socket);

  Atf1500Part part_;
  RulesChecker rules_;
  ShiftRegister chain_{kAtf1500Stages};
  ShiftPins pins_{33, 14, 1};
  StrobeWatch strobe_b_{false};
  StrobeWatch entry_pulse_{true};
  std::vector<std::vector<bool>> rows_;  // rows 0-151
  std::vector<bool> ues_;
  std::vector<std::vector<bool>> stuck_rows_;
  std::vector<bool> stuck_ues_;
  bool sleep_ = true, keeper_ = true, secured_ = false;
  bool powered_ = false, in_mode_ = false;
  int entry_stage_ = 0, entry_clocks_ = 0;
  bool vop21_ = false, clock14_ = false, pulse_pin15_ = false, pulse_data_ = true;
  int program_pulses_ = 0, erase_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
  std::size_t forwarded_ = 0;
};

// DEVPROG_SIM_CHIP: "atf1500" or "atf1500a" (a blank part), or with ":" one description,
// blank or programmed, with stuck=ROW.BIT, secured, and sig=blank or sig= 24 hex digits
// (words 0 to 5).
std::unique_ptr<Atf1500Chip> make_atf1500(std::string_view description, std::string& error);

}  // namespace sim::chips
