/*
 * Writes an address in hex, character by character, at a fixed screen place.
 */
#include "hc705_boot/progress.hpp"

#include <cstdio>

namespace hc705_boot {

std::function<void(std::uint32_t)> address_shower(console::Console& console, int row, int column) {
  // The console is held by reference and must outlive the returned function.
  return [&console, row, column](std::uint32_t address) {
    char digits[12];
    const int n = std::snprintf(digits, sizeof digits, "%05lX", static_cast<unsigned long>(address));
    for (int i = 0; i < n; ++i) console.display_ch(row, column + i, std::uint8_t(digits[i]));
  };
}

}  // namespace hc705_boot
