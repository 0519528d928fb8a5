#pragma once
// An electrically erasable PALCE26V12 part (H or H/4) as its programming mode behaves.
// With the supply on and Vop on pin 11, the part takes a shift clock, serial data, two
// mode pins (address: the clock shifts the 6-bit row address in, least significant bit
// first; data: the clock shifts the 150-bit data register, the bit shifted in entering
// at product term 0), a select pin, a strobe and an erase enable. Selected, it takes
// the clocks and the strobe: a strobe with Vhh on pin 12 writes the register's zero
// bits into the addressed row, or with the erase enable high erases the part. Not
// selected in data mode it drives its twelve macrocell outputs: on an array row output
// m shows whether a register one in the terms of its group, moved on by the clocks
// since the read began (a one does not leave its group), meets an erased cell; on the
// ID row 58 outputs 0-3 show the 4-bit ID (output 0 its bit 3); on the S0-S3 rows 60
// to 63 output m shows macrocell m's cell at the clock of its column, high otherwise.
// Rows: the array (52 rows, cell t = product term t), 59 security (a programmed cell
// hides the array: it reads as erased), S0 to S3 (macrocell m's cell at its term). The
// H part takes its bulk erase with the supply lowered to 3.9 V and Vop up to 14.0 V.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/gang_parts.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

inline constexpr int kP26Cells = 150, kP26Outputs = 12, kP26ArrayRows = 52;
inline constexpr int kP26IdRow = 58, kP26SecurityRow = 59, kP26S0Row = 60, kP26S3Row = 63;

struct Palce26v12Part {
  bool h4 = false;
  std::uint8_t id_code = 15;
  int supply_min_mv = 3900;   // the H part's erase supply; H/4: 4500
  int enable_max_mv = 14400;  // the most pin 11 takes once the ID was read
  int vhh_mv = 13150;         // the level of program and erase pulses
  int program_ms = 50, erase_ms = 100;
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell)
};

// The data sheets' values of the H part (ID code 15) and the H/4 part (ID code 8).
Palce26v12Part palce26v12_part(bool h4);

struct Palce26v12Lines {
  int vcc_mv = 0, enable_mv = 0, vhh_mv = 0, logic_mv = 0;
  bool selected = false, sclk = false, sdata = false, mode_address = false, mode_data = false;
  bool stb = false, erase_enable = false;
};

class Palce26v12Chip {
 public:
  explicit Palce26v12Chip(Palce26v12Part part);

  std::optional<std::uint16_t> update(const Palce26v12Lines& lines, std::uint64_t now_ns);

  bool secured() const { return secured_; }
  bool cell(int row, int c) const;  // erased: true
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int pulses() const { return pulse_.pulses(); }
  std::uint64_t pulse_ns() const { return pulse_.pulse_ns(); }

 private:
  enum class PulseKind : std::uint8_t { Program, Erase };
  bool has_row(int row) const;
  void clock(const Palce26v12Lines& l);
  void pulse_ended(std::uint64_t now_ns);
  std::uint16_t outputs() const;

  Palce26v12Part part_;
  std::vector<std::vector<bool>> rows_, pulsed_;
  std::vector<bool> data_;
  int address_ = 0, read_step_ = 0;
  bool secured_;
  bool edit_ = false, sclk_ = false, stb_ = false;
  RulesChecker rules_;
  IdentityLimit identity_;
  PulseWatch<PulseKind> pulse_;
};

// The 28-pin adaptor's pins: supply 32, clock 9, data 10, Vop 11, Vhh 12, mode pins 14
// (address) and 13 (data), strobe 17, select 18, erase enable 23, macrocell outputs 0
// to 11 on pins 35, 34, 33, 31 down to 25, 24 and 22.
struct Palce26v12Wiring {
  int vcc = 32, sclk = 9, sdata = 10, enable = 11, vhh = 12, mode_address = 14, mode_data = 13, stb = 17;
  int select = 18, erase_enable = 23;
  std::array<int, kP26Outputs> outputs{35, 34, 33, 31, 30, 29, 28, 27, 26, 25, 24, 22};
};

class Palce26v12Socket final : public GangAdaptor<Palce26v12Chip> {
 public:
  explicit Palce26v12Socket(const std::optional<Palce26v12Part>& part);
  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  Palce26v12Wiring wiring_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   palce26v12        a blank PALCE26V12H
//   palce26v12:P      the part P: kind h or h4, or "-" for an empty socket
// The shared faults: id=H (another ID code, 0-F, the part's levels kept), stuck=ROW.CELL,
// slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<ChipModel> make_palce26v12_chip(std::string_view name);

}  // namespace sim::chips
