#pragma once
// The pieces the MCS-51 programs' own menus share: a step's text blinking while it runs,
// the prompt answered by one key of a list, the line input.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "operations/screen.hpp"

namespace mcs51_menu {

inline constexpr operations::Attr kDone{0x3F, 0x07};
inline constexpr operations::Attr kRun{0xAF, 0xF0};
inline constexpr int kLastColumn = 78;

// A step's text blinking while `work` runs, then plain.
void step(operations::OperationScreen& screen, int row, int column, std::string_view text,
          const std::function<void()>& work);
// A prompt at (row, column) answered by one of `keys` (folded to upper case) or, with
// `button`, the start button ('Y'); nothing for CR, LF or ESC.
std::optional<char> choice(operations::OperationScreen& screen, int row, int column, std::string_view prompt,
                           std::string_view keys, bool button = true);
// A line of at most `maximum` characters at (row, column); nothing for an empty line or ESC.
std::optional<std::string> line_at(console::Console& console, int row, int column, int maximum);

}  // namespace mcs51_menu
