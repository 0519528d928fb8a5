#pragma once
// The CY7C330, CY7C331 and CY7C332 (byte-wide programming) and the CY7B333B (bit by
// bit) on the -7C33X adaptor, supply on socket pin 9.
//
// Byte-wide parts: VHH on pin 14 holds the programming mode. Pins 25-32 carry the
// column, pins 33-40 the word code; the cells are a word store keyed by (column, word
// code). VHH on pin 13 is the program pulse: every bit set on the data pins 1-8 is
// programmed into the word (a program ORs). Pin 13 low (TTL, no VHH) reads: the part
// drives the word's complement on the data pins. With VHH on pin 25 and not on pin 14
// the part tells its security fuse on pin 15 (low: programmed); VHH on pins 14 and 25
// with a pulse of VHH on pin 13 of 10 ms or more programs it. A secured part reads
// every word as blank and takes no programming.
//
// CY7B333B: VHH (8.0-9.5 V) on pin 16 holds the programming mode. A high pulse on pin
// 15 latches the 6-bit bus (pins 25-28, 14, 33) into the register pins 1 and 8 select
// (pin 1 high: row, pin 8 high: group, both low: column). Pin 36 low for 40 us to 1 ms
// with pin 30 high programs the cell at (group, row, column); pin 29 low reads it on
// pin 34 (high: programmed). Column code 63 of group 0, row 0 is the security cell.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/word_bus_part.hpp"
#include "sim/electrical_rules.hpp"

namespace sim::chips {

enum class Cy33xKind : std::uint8_t { Cy7c330, Cy7c331, Cy7c332, Cy7b333b };

struct Cy33xPart {
  Cy33xKind kind = Cy33xKind::Cy7c330;
  std::vector<Cell> stuck, slow;  // (word address, bit): column x 64 + code; CY7B333B: (group x 16 + row) x 64 + column, bit 0
  int pulses_needed = 1;          // pulses every cell needs
  bool secured = false;
};

// A word address of the byte-wide store and of the CY7B333B's cells.
constexpr std::uint32_t cy33x_word(int column, int code) { return std::uint32_t(column) * 64 + std::uint32_t(code); }
constexpr std::uint32_t cy7b333_cell(int group, int row, int column) {
  return (std::uint32_t(group) * 16 + std::uint32_t(row)) * 64 + std::uint32_t(column);
}

inline constexpr int kCy33xSupplyPin = 9;
sim::PartRules cy33x_rules(Cy33xKind kind);

class Cy33xChip final : public ChipModel {
 public:
  explicit Cy33xChip(Cy33xPart part);

  void latch_changed(Socket& socket, std::uint8_t code) override;

  const Cy33xPart& part() const { return part_; }
  bool powered() const { return powered_; }
  bool secured() const { return secured_; }
  // The word (byte-wide) or the cell (CY7B333B, 0 or 1) as stored.
  std::uint8_t word(std::uint32_t address) const { return std::uint8_t(cells_.read(address)); }
  const std::vector<Breach>& breaches() const { return rules_.breaches(); }
  int program_pulses() const { return program_pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  bool bit_path() const { return part_.kind == Cy33xKind::Cy7b333b; }
  void byte_wide(Socket& socket, std::uint64_t now);
  void bit_wise(Socket& socket, std::uint64_t now);
  void end_pulse(std::uint64_t now, bool security);

  Cy33xPart part_;
  CellStore cells_;
  RulesChecker rules_;
  std::size_t forwarded_ = 0;
  bool powered_ = false, secured_ = false;
  std::array<int, 3> special_;  // the pins of the rules' first three entries
  std::vector<int> logic_;      // every other pin but the supply
  struct Pulse {
    std::uint32_t address, data;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  bool strobe_ = false;
  int group_ = 0, row_ = 0, column_ = 0;
  int program_pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// The model DEVPROG_SIM_CHIP names: "cy7c330", "cy7c331", "cy7c332" or "cy7b333b" (a
// blank part), or one of them with ":" and one description, whose kind is "blank" and
// whose flags are the shared faults (stuck=WORD.BIT, slow=WORD.BIT, secured) and the
// part's own (pulses=N: every cell takes N pulses); nullptr with `error` for another text.
std::unique_ptr<Cy33xChip> make_cy33x(std::string_view description, std::string& error);

}  // namespace sim::chips
