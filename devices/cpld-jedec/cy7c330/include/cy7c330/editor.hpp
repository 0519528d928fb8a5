#pragma once
// The fuse-map editor of cy7c330-pld over the work buffer's copy of the map: its menu,
// the array grid (16 product terms a page), the architecture cells under the type's
// diagram and the CY7C332's miser bits. '0' and '1' store at the cursor and move on; a
// key an editor does not know sounds the bell.

#include <cstdint>
#include <span>

#include "console/console.hpp"

namespace cy7c330 {

void fuse_map_editor(console::Console& console, int type, std::span<std::uint8_t> fuses);
// The grid and the cell editors alone.
void array_grid(console::Console& console, int type, std::span<std::uint8_t> fuses);
void architecture_cells(console::Console& console, int type, std::span<std::uint8_t> fuses);
void miser_cells(console::Console& console, std::span<std::uint8_t> fuses);

}  // namespace cy7c330
