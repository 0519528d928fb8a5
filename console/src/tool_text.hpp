#pragma once
// Text at a position and formatted text for the buffer tools, so that no screen-layer
// family (some write vid_display's format as it stands) sees an argument it drops.

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace console::tool_text {

[[gnu::format(printf, 1, 2)]] inline std::string format(const char* fmt, ...) {
  char text[160];
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return n < 0 ? std::string() : std::string(text, std::size_t(std::min<int>(n, int(sizeof text) - 1)));
}

// In pieces that fit the console's formatting buffer.
inline void print(Console& console, std::string_view text) {
  constexpr std::size_t kPiece = Console::kStringBufferSize - 1;
  for (std::size_t at = 0; at < text.size(); at += kPiece) {
    const std::string_view piece = text.substr(at, kPiece);
    console.vid_printf("%.*s", int(piece.size()), piece.data());
  }
}

inline void text_at(Console& console, int row, int column, std::string_view text) {
  console.locate(row, column);
  print(console, text);
}

// The address bits that a count of hexadecimal digits shows.
constexpr std::uint32_t digit_mask(int digits) { return digits >= 8 ? 0xFFFFFFFFu : (1u << (4 * digits)) - 1; }

}  // namespace console::tool_text
