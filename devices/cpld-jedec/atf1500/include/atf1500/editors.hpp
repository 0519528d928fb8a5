#pragma once
// The fuse-map editors of key 4 over the packed fuse buffer: the menu of the selected
// class, the grid editor, the UES editor with its bit, hex and ASCII views, and the
// single-fuse editors of the sleep and pin-keeper fuses. They change only the buffer.

#include <cstdint>
#include <string_view>

#include "atf1500/power.hpp"
#include "console/console.hpp"

namespace atf1500 {

void fuse_manu(console::Console& console, int type, FuseBits fuses);
// `lines` lines of `per_line` fuses from `base`: fuse = base + line x per_line + column.
// B asks, then sets every fuse of the map (all `map_fuses`) to 1.
void fuse_edit(console::Console& console, FuseBits fuses, int lines, int per_line, std::uint32_t base,
               std::uint32_t map_fuses);
void edit_ues(console::Console& console, FuseBits fuses, std::uint32_t first, int count);
void edit_bit(console::Console& console, FuseBits fuses, std::string_view title, std::string_view label,
              std::uint32_t fuse);

}  // namespace atf1500
