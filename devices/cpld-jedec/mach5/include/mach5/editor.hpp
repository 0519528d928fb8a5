#pragma once
// The MACH 5 fuse-map editor: the areas of a block (switch matrix, product-term array,
// macrocell L-fuses, block L-fuses), the level-3 and the electrical fuses, and the grid
// editor over one area, 16 lines a page, "0"/"1" cells of the packed map.

#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "mach5/types.hpp"

namespace mach5 {

enum class AreaKind : std::uint8_t { Matrix, Array, Macrocell, BlockLFuse, Level3, Electrical };

// Line i, column j is fuse first + i x columns + j; only fuses below the fuse total exist.
struct EditArea {
  std::string title;
  std::uint32_t first = 0;
  int columns = 0, lines = 0;
};
// The area of a kind (the block for the four block kinds).
EditArea edit_area(const Geometry& g, AreaKind kind, int block = 0);

// fuse_edit: the grid editor; returns on Esc.
void fuse_edit(console::Console& console, const Geometry& g, FuseBits fuses, const EditArea& area);

}  // namespace mach5
