#pragma once
// An electrically erasable PALCE26V12 part (H or H/4) as its programming mode behaves:
// the walking-column part of sim/chips/pld/palce_walk.hpp with Vop on pin 11, a 150-bit
// data register, twelve macrocell outputs whose array reads walk (a register one moves
// on with the clocks since the read began, within its group), and one erase select: with
// the erase enable high a strobe erases the part. Rows: the array (52 rows, cell t =
// product term t), 58 the ID row, 59 security, S0 to S3 at 60 to 63 (macrocell m's cell
// at its term). The H part takes its bulk erase with the supply lowered to 3.9 V and
// Vop up to 14.0 V.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/chips/pld/palce_walk.hpp"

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

class Palce26v12Chip : public WalkingPalce {
 public:
  explicit Palce26v12Chip(const Palce26v12Part& part);
};

// The 28-pin adaptor's pins: supply 32, clock 9, data 10, Vop 11, Vhh 12, mode pins 14
// (address) and 13 (data), strobe 17, select 18, erase enable 23, macrocell outputs 0
// to 11 on pins 35, 34, 33, 31 down to 25, 24 and 22.
struct Palce26v12Wiring {
  int vcc = 32, sclk = 9, sdata = 10, enable = 11, vhh = 12, mode_address = 14, mode_data = 13, stb = 17;
  int select = 18, erase_enable = 23;
  std::array<int, kP26Outputs> outputs{35, 34, 33, 31, 30, 29, 28, 27, 26, 25, 24, 22};
};

class Palce26v12Socket final : public PalceSocket<Palce26v12Chip, WalkingPalceLines, kP26Outputs> {
 public:
  explicit Palce26v12Socket(const std::optional<Palce26v12Part>& part, Palce26v12Wiring wiring = {});

 private:
  WalkingPalceLines lines(const SocketLevels& levels, std::uint64_t output_pins) const override;
  int socket_pin(const std::string& pin) const override;

  Palce26v12Wiring wiring_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   palce26v12        a blank PALCE26V12H
//   palce26v12:P      the part P: kind h or h4, or "-" for an empty socket
// The shared faults: id=H (another ID code, 0-F, the part's levels kept), stuck=ROW.CELL,
// slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<ChipModel> make_palce26v12_chip(std::string_view name);

}  // namespace sim::chips
