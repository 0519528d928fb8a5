#pragma once
// The DRAM module types: 30-pin modules on the RM1A adaptor (8 data bits, or 8 and a
// parity bit), 72-pin modules on the RM1B adaptor (32 or 36 data bits, one or two banks),
// and the data-line numbers the user is shown for a tested bit of a 72-pin module.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dram_simm {

struct ModuleTypeEntry {
  const char* name;
  std::uint16_t pins;   // 30 or 72
  std::uint16_t rows;   // row addresses
  std::uint16_t cols;   // column addresses
  std::uint16_t width;  // data bits: 8, 9, 32 or 36
  std::uint16_t banks;  // 1 or 2
};

inline constexpr int module_type_count = 18;
std::span<const ModuleTypeEntry> module_types();

// The pattern bytes a test refills before each run; a row takes one a column (30 pins)
// or two (72 pins) from the first.
inline constexpr std::uint32_t kPatternBytes = 32768;

// What is wrong with a row: pins neither 30 nor 72, a width or bank count its adaptor
// does not have, no rows, more columns than the pattern bytes serve, a name whose size,
// width or geometry is not the row's; one line each.
std::vector<std::string> row_faults(const ModuleTypeEntry& row);

// bit_map: a tested bit position (group, byte and bit of a 72-pin word) to a data line.
using BitMap = std::array<std::uint16_t, 36>;
extern const BitMap bit_map_x32;
extern const BitMap bit_map_x36;

// The working values of the selected type.
struct LoadedType {
  ModuleTypeEntry entry;
  int typno = 0;
  const char* adaptor_name = "RM1A";
  BitMap bit_map{};  // the 72-pin types' table; the 30-pin types use none
  bool rm1b() const { return entry.pins == 72; }
  bool parity() const { return entry.width == 9; }  // 30-pin with a parity bit
};

// load_module_type: nothing for an index outside 0 to 17.
std::optional<LoadedType> load_module_type(int typno);

}  // namespace dram_simm
