#pragma once
// Pickers over a list of option names: the vertical list whose mark moves with the
// cursor keys or jumps to an entry's digit, the two-column list of a device's blocks,
// and the numbered list that returns the chosen index. The caller draws the window and
// interprets the key that ended the choice.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/console.hpp"

namespace shell {

// The cursor keys a picker moves its mark with.
struct PickerKeys {
  std::uint16_t up = 0x4800;
  std::uint16_t down = 0x5000;
};
// The program's own cursor codes (4800h and 5000h on the IBM PC).
PickerKeys picker_keys(const console::Console& c);

// The echo: a positive echo row code c writes the current number at row c + 1, else the
// cursor is placed at row 1 - c; both at the echo column.
struct PickerEcho {
  int row_code = 0;
  int column = 0;
};

// Entries "  [ n ] name  ", the marked one "> [ n ] name <", from (first_row, column).
// Returns the negated key that ended the choice; current holds the entry marked last
// (written only on return).
int vertical_list(console::Console& c, int first_row, int column, PickerEcho echo,
                  std::span<const std::string_view> options, std::int16_t& current, PickerKeys keys);

// Names " name " in columns 20 apart, per_column entries a column (0: 18 - first_row);
// count entries are selectable. The cursor keys walk the list without wrapping.
int two_column_list(console::Console& c, int first_row, int column, PickerEcho echo,
                    std::span<const std::string_view> options, int count, std::int16_t& current, PickerKeys keys,
                    int per_column = 0);

// The index form: returns the entry chosen with CR (0 .. n - 1), or -1 for ESC and "*";
// the echo is the current number at (echo_row, echo_column). Other keys are ignored.
int numbered_list(console::Console& c, int first_row, int column, int echo_row, int echo_column,
                  std::span<const std::string_view> options, int current, PickerKeys keys);

}  // namespace shell
