#pragma once
// Texts of the console library's screens: written at a position through the program's
// own output form (the raw display of some families takes no format).

#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace console::detail {

// The text as console output from the output cursor.
inline void print(Console& console, std::string_view text) {
  console.vid_printf("%.*s", int(text.size()), text.data());
}

// The text at (row, column), as console output from there.
inline void text_at(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  print(console, text);
}

// The text in the attribute of the screen in use, given as monochrome and colour.
inline void pair_at(Console& console, int row, int column, std::string_view text, std::uint8_t mono,
                    std::uint8_t colour) {
  if (console.profile().pair_order == PairOrder::MonoColour)
    console.attrib(row, column, text, mono, colour);
  else
    console.attrib(row, column, text, colour, mono);
}

template <class... Args>
std::string format(const char* pattern, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, args...);
  return text;
}

}  // namespace console::detail
