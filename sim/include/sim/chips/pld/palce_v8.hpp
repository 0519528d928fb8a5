#pragma once
// An electrically erasable PALCE16V8 or PALCE20V8 part as its programming mode behaves.
// With the supply on and the edit pin at its programming level, three mode pins (and a
// low mode enable) make the clock and data pins: 000 bulk erase, 001 shift the 6-bit
// row address (most significant bit first), 010 shift the 64-bit data register, 011
// program, 100 read. The program pin held high writes the data register into the
// addressed row (erase mode: erases every cell and the security cell). Reading: the
// register's one bits select cells of the addressed row, cell 8j + i on output j, so a
// walking one in each group of eight reads a row in eight steps; the architecture rows
// 60-63 show their cells 8j + 7 on output j; row 58 shows the algorithm byte. The
// outputs are driven only while the part is selected (its select pin low). The
// PALCE20V8 also shows its algorithm byte outside programming mode while the data pin
// holds the signature level. Rows: the array (one per input line, cell = product
// term), UES, PTD, 57 (the PALCE16V8Z's product-term row), 58 algorithm byte (read
// only), 59 security (cell 7 programmed secures the array: it reads all ones), 60 XOR,
// 61 AC1, 62 SYN, 63 AC0. An erased cell is 1.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kPalceRowCells = 64;
inline constexpr int kPalcePtRow = 57, kPalceSignatureRow = 58, kPalceSecurityRow = 59;
inline constexpr int kPalceArchRows = 60;  // 60 to 63

// What the data sheets ask: the Vop parts program at 13.3 V, the VHH parts at 8.98 V.
inline constexpr int kPalceVopMv = 13300, kPalceVhhMv = 8978;
inline constexpr int kPalceEditMinMv = 8000;        // programming mode from this level
inline constexpr int kPalceEditLevelMv = 12500;     // the most before the algorithm byte was shown
inline constexpr int kPalceSignatureMaxMv = 12500;  // the PALCE20V8's data pin
inline constexpr std::uint64_t kPalceZRecoveryNs = 25'000'000;

struct PalceV8Part {
  int input_lines = 32;         // 32 (16V8) or 40 (20V8)
  std::uint8_t algorithm = 1;   // the byte row 58 shows
  bool z = false;               // PALCE16V8Z: row 57, and 25 ms of recovery after a pulse
  bool signature_pin = false;   // PALCE20V8: the byte shown with the signature level on data in
  int vpp_mv = kPalceVopMv;     // the edit level it programs at
  int program_ms = 50, erase_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell)
};

// Levels on the part's pins.
struct PalceV8Lines {
  int vcc_mv = 0, edit_mv = 0;
  int data_mv = 0;   // the data-in pin's level
  int logic_mv = 0;  // the highest level on any other pin
  bool selected = false, sclk = false, sdin = false, mode_enabled = false, pgm = false;
  int mode = 0;
};

class PalceV8Chip {
 public:
  explicit PalceV8Chip(PalceV8Part part);

  // The pins at now_ns; returns the byte on the outputs, or nothing when it drives none.
  std::optional<std::uint8_t> update(const PalceV8Lines& lines, std::uint64_t now_ns);

  const PalceV8Part& part() const { return part_; }
  bool secured() const { return secured_; }
  bool cell(int row, int c) const;
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int pulses() const { return pulse_.pulses(); }
  std::uint64_t pulse_ns() const { return pulse_.pulse_ns(); }

 private:
  bool has_row(int row) const;
  void clock(const PalceV8Lines& l, std::uint64_t now_ns);
  void pulse_ended(std::uint64_t now_ns);
  std::uint8_t output() const;

  PalceV8Part part_;
  std::vector<std::array<bool, kPalceRowCells>> rows_;
  std::array<bool, kPalceRowCells> data_{};
  std::vector<std::array<bool, kPalceRowCells>> pulsed_;
  int address_ = 0;
  bool secured_;
  bool edit_ = false, sclk_ = false, pgm_ = false;
  std::uint64_t recovered_ns_ = 0;  // the Z part takes no clock before this
  RulesChecker rules_;
  IdentityLimit supply_;
  PulseWatch<bool> pulse_;  // true: the bulk erase
};

// Programmer pins of the PALCE V8 gang adaptor: supply, clock, data, mode, program
// and outputs go to all four sockets; each socket has its own edit and select pin.
struct PalceV8Wiring {
  int vcc = 30;
  std::array<int, 4> edit{9, 10, 13, 31};
  std::array<int, 4> select{1, 2, 3, 4};
  int sclk = 11, sdin = 12;
  std::array<int, 3> mode{14, 15, 16};  // least significant first
  int mode_enable = 17;                 // low: the mode pins count
  int pgm = 18;
  std::array<int, 8> out{29, 28, 27, 26, 25, 24, 23, 22};  // output bit 0 to 7
};

class PalceV8Gang final : public GangAdaptor<PalceV8Chip> {
 public:
  PalceV8Gang(PalceV8Wiring wiring, const std::array<std::optional<PalceV8Part>, 4>& parts);

  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  PalceV8Lines lines(const Socket& socket, int s) const;

  PalceV8Wiring wiring_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   palce16v8 | palce20v8              four blank parts of the first kind
//   palce16v8:S1,S2,S3,S4              one a socket, TEXTOOL 1 first
// Kinds: h (PALCE16V8H/Q/4/5, algorithm 1; PALCE20V8H/Q/4/5, 80h), z (PALCE16V8Z, 3).
// Their own flag: algo=N (another algorithm byte with its programming level: 1 and 80h
// Vop, the others VHH; decimal or 0xHH). The shared faults: id=HH (the byte shown, the
// programming level kept), stuck=ROW.CELL, slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<PalceV8Gang> make_palce_v8_gang(std::string_view name);
std::unique_ptr<ChipModel> make_palce_v8_chip(std::string_view name);

}  // namespace sim::chips
