#pragma once
// An electrically erasable PALCE22V10 part as its programming mode behaves: the
// walking-column part of sim/chips/pld/palce_walk.hpp with a 132-bit data register, ten
// macrocell outputs and two erase selects: with aux A high a strobe erases the S0 and S1
// rows, with aux B high the array, the product-term row and the security cell. Rows:
// the array (44 rows, cell t = product term t), 57 the product-term row of the Z part,
// 58 the ID row, 59 security, 60 S0 and 61 S1 (macrocell m's cell at its product term).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/chips/pld/palce_walk.hpp"

namespace sim::chips {

inline constexpr int kP22RowCells = 132, kP22Outputs = 10, kP22ArrayRows = 44;
inline constexpr int kP22PtRow = 57, kP22IdRow = 58, kP22SecurityRow = 59, kP22S0Row = 60, kP22S1Row = 61;

struct Palce22v10Part {
  std::uint8_t id_code = 15;  // the code the ID row shows
  int enable_max_mv = 11000;  // the most the program-enable pins take once the ID was read
  int vhh_mv = 13200;         // the level of program and erase pulses
  int program_ms = 50, erase_a_ms = 250, erase_b_ms = 100;
  bool product_term_row = false;  // the Z part's row 57
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell)
};

// The data sheets' values: H/Q (code 15), Z (8), H/4 (2), Q/4 (3), H/Q/5 (12).
enum class Palce22v10Kind : std::uint8_t { HQ, Z, H4, Q4, HQ5 };
Palce22v10Part palce22v10_part(Palce22v10Kind kind);

using Palce22v10Lines = WalkingPalceLines;  // erase[0]: aux A, erase[1]: aux B

class Palce22v10Chip : public WalkingPalce {
 public:
  explicit Palce22v10Chip(Palce22v10Part part);

  const Palce22v10Part& part() const { return part_; }

 private:
  Palce22v10Part part_;
};

// Programmer pins of the PALCE22V10 gang adaptor: supply, program-enable pins, Vhh
// pin, clock, data, mode pins, strobe and aux lines go to all four parts, and outputs
// 0-8 come back on shared pins; each part has its own select pin and output 9 pin.
struct Palce22v10Wiring {
  int vcc = 32;
  std::array<int, 2> enable{7, 11};
  int vhh = 12, sclk = 9, sdata = 10, mode_address = 14, mode_data = 13, stb = 17, aux_a = 19, aux_b = 15;
  std::array<int, 4> select{18, 4, 5, 6};
  std::array<int, 9> shared_out{31, 30, 29, 28, 27, 26, 25, 24, 23};  // outputs 0 to 8
  std::array<int, 4> last_out{22, 1, 2, 3};                          // output 9 of each socket
};

class Palce22v10Gang final : public GangAdaptor<Palce22v10Chip> {
 public:
  Palce22v10Gang(Palce22v10Wiring wiring, const std::array<std::optional<Palce22v10Part>, 4>& parts);

  void latch_changed(Socket& socket, std::uint8_t code) override;

 private:
  Palce22v10Lines lines(const SocketLevels& levels, int s) const;

  Palce22v10Wiring wiring_;
  std::uint64_t shared_logic_ = 0;  // the logic pins every part has on the adaptor
  std::optional<SocketLevels> levels_;
};

// Parts by name (sim/part_description.hpp's grammar):
//   palce22v10                 four blank PALCE22V10H/Q parts
//   palce22v10:S1,S2,S3,S4     one a socket, TEXTOOL 1 first
// Kinds: hq, z, h4, q4, hq5. The shared faults: id=H (another ID code, 0-F, the part's
// levels kept), stuck=ROW.CELL, slow=ROW.CELL, pulse=MS, secured.
std::unique_ptr<Palce22v10Gang> make_palce22v10_gang(std::string_view name);
std::unique_ptr<ChipModel> make_palce22v10_chip(std::string_view name);

}  // namespace sim::chips
