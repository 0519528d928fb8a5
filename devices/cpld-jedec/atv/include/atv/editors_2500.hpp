#pragma once
// The ATV 2500's fuse-map editors of key 4 over the character buffer: the menu, the
// array grid (15 lines a page, the 172 columns in three horizontal pages) and the
// architecture editor of S0-S3 or the ATV 2500B's S4-S7. They change only the buffer.

#include <cstdint>
#include <span>

#include "atv/types.hpp"
#include "console/console.hpp"

namespace atv {

void fuse_menu_2500(console::Console& console, const Atv2500Geometry& g, std::span<std::uint8_t> fuses);
void grid_2500(console::Console& console, const Atv2500Geometry& g, std::span<std::uint8_t> fuses);
// base: the first fuse of the four rows (71552 for S0-S3, 71649 for S4-S7).
void arch_edit_2500(console::Console& console, std::uint32_t base, bool upper, std::span<std::uint8_t> fuses);

// "B" in a grid: asks on row 24; true when the answer is Y or y.
bool confirm_blank(console::Console& console, const char* question);

}  // namespace atv
