#pragma once
// The result lines of a module's operation screens as data: for each result code the
// lines it shows, where (row offset from the step's row, column), in which format and
// attribute, and the sound after them.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "console/console.hpp"

namespace cpld_kit {

// An attribute on colour and on monochrome screens; 0 leaves the cells' own.
struct Attribute {
  std::uint8_t colour = 0, mono = 0;
};

enum class Sound : std::uint8_t { None, Bell, ErrorBeep };

struct ResultLine {
  int code = 0;
  std::string format;   // printf format with at most one unsigned conversion: the failing address
  bool low16 = true;    // the address's low 16 bits
  int row_offset = 1;   // from the step's row
  int column = 43;
  Attribute attribute;
  Sound sound = Sound::None;
};

struct ResultTable {
  std::vector<ResultLine> lines;
  // The lines of a code; empty when the table has none.
  std::vector<const ResultLine*> of(int code) const;
};

// Writes the lines of the code below the row; false when the table has none for it.
bool report(console::Console& console, const ResultTable& table, int code, int row, std::uint32_t address);

// The text of a line for an address.
std::string result_text(const ResultLine& line, std::uint32_t address);

// Where a compare or a program step failed, in the terms of the part's array; the
// fields a family has not are nullopt.
struct FailurePosition {
  std::uint32_t address = 0;  // device address (word, byte or row address)
  std::optional<int> block, row, column;
  std::optional<std::uint64_t> fuse;
  std::optional<int> bit;
  friend bool operator==(const FailurePosition&, const FailurePosition&) = default;
};

}  // namespace cpld_kit
