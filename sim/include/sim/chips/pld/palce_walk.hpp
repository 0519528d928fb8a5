#pragma once
// The walking-column PALCE parts (PALCE22V10, PALCE26V12) in their programming mode.
// With the supply on and the program-enable pins at Vop, the part takes a shift clock,
// serial data, two mode pins (address high: the clock shifts the 6-bit row address in,
// least significant bit first; data high: the clock shifts the data register, the bit
// shifted in entering at product term 0 and moving one term a clock), a select pin, a
// strobe and its erase selects. Selected (select high), it takes the clocks and the
// strobe: a strobe with Vhh on the Vhh pin writes the register's zero bits into the
// addressed row (a program pulse), or with an erase select high (the first that is)
// makes that select's erase. Not selected in data mode, it drives its macrocell
// outputs: on a row it has, output m is high when a register one in the terms of its
// group meets an erased cell (where the part's read walks, the register moved on by
// the clocks since the read began, a one not leaving its group); on the ID row 58
// outputs 0-3 show the 4-bit ID code (output 0 its bit 3); on an S row output m shows
// macrocell m's cell at the clock of its column since the read began, high otherwise;
// on any other row every output is high. A programmed cell in the security row 59
// hides the array rows: they read as erased.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "sim/chips/toolkit/gang_parts.hpp"
#include "sim/chips/toolkit/palce_rows.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/part_description.hpp"

namespace sim::chips {

inline constexpr int kWalkingIdRow = 58, kWalkingSecurityRow = 59;

// Where a part keeps its cells and how it shows them.
struct WalkingPalceLayout {
  int terms = 0;                 // cells a row: product term t is cell t
  std::uint64_t rows = 0;        // the row addresses it has
  int array_rows = 0;            // the rows the security cell hides
  std::vector<int> group_start;  // each output's first term, and the end
  std::uint64_t arch_rows = 0;   // the S rows
  std::vector<int> arch_term, arch_column;  // macrocell m's S cell and the clock of a read that shows it
  bool read_walks = false;
};

// An erase select's erase: the rows it erases and whether it clears the security cell.
struct WalkingPalceErase {
  const char* operation;
  int ms;
  std::uint64_t rows;
  bool unsecures;
};

struct WalkingPalcePart {
  WalkingPalceLayout layout;
  std::uint8_t id_code = 15;
  int vcc_min_mv = 4500;
  int enable_max_mv = 0;  // the most the program-enable pins take once the ID was read
  int vhh_mv = 0;         // the level of program and erase pulses
  int program_ms = 50;
  std::vector<WalkingPalceErase> erases;  // by erase select
  bool secured = false;
  std::vector<std::pair<int, int>> stuck, slow;  // (row, cell)
};

// A part of the layout and erases given, its ID code, levels, program pulse and faults
// those of the part's own values (fields of the same names).
template <class Part>
WalkingPalcePart walking_part_of(const Part& p, WalkingPalceLayout layout, std::vector<WalkingPalceErase> erases,
                                 int vcc_min_mv = 4500) {
  WalkingPalcePart w;
  w.layout = std::move(layout);
  w.id_code = p.id_code;
  w.vcc_min_mv = vcc_min_mv;
  w.enable_max_mv = p.enable_max_mv;
  w.vhh_mv = p.vhh_mv;
  w.program_ms = p.program_ms;
  w.erases = std::move(erases);
  w.secured = p.secured;
  w.stuck = p.stuck;
  w.slow = p.slow;
  return w;
}

// A part with a description's shared faults (sim/part_description.hpp), id=H another
// 4-bit ID code (0-F) with the part's levels kept; nothing for a code that does not fit.
template <class Part>
std::optional<Part> with_walking_faults(const Part& part, const PartFaults& faults) {
  std::uint8_t code = part.id_code;
  std::optional<Part> faulty = with_faults(part, faults, code);
  if (!faulty || code > 15) return std::nullopt;
  faulty->id_code = code;
  return faulty;
}

struct WalkingPalceLines {
  int vcc_mv = 0;
  int enable_mv = 0, enable_low_mv = 0;  // the higher and the lower program-enable pin
  int vhh_mv = 0, logic_mv = 0;
  bool selected = false, sclk = false, sdata = false, mode_address = false, mode_data = false;
  bool stb = false;
  std::array<bool, 2> erase{};  // the erase selects
};

class WalkingPalce : public PalceModeState<int> {
 public:
  explicit WalkingPalce(WalkingPalcePart part);

  // The pins at now_ns; the outputs it drives (bit m: output m), or nothing.
  std::optional<std::uint16_t> update(const WalkingPalceLines& lines, std::uint64_t now_ns);

 private:
  static constexpr int kProgram = -1;  // a pulse's kind: the program pulse, or an erase select
  void clock(const WalkingPalceLines& l);
  void pulse_ended(std::uint64_t now_ns);
  std::uint16_t outputs() const;

  WalkingPalcePart part_;
  int address_ = 0, read_step_ = 0;
  bool sclk_ = false, stb_ = false;
};

}  // namespace sim::chips
