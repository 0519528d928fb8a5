#pragma once
// What the CPLD modules' own screens share: a key as their editors take it, the bell,
// and a line with one number in it.

#include <cstdint>
#include <cstdio>
#include <string>

#include "console/console.hpp"

namespace cpld_kit {

// A character key as itself, an extended key as its scan code x 256.
inline std::uint16_t editor_key(console::Console& console) {
  const std::uint16_t word = console.read_key();
  return (word & 0xFF) ? std::uint16_t(word & 0xFF) : word;
}

inline void bell(console::Console& console) { console.echo_putch(0x07); }

inline std::string formatted(const char* format, unsigned value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace cpld_kit
