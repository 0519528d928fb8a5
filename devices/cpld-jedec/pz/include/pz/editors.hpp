#pragma once
// Key 4: the fuse map edit menu (a side's fuses, or the ZS and GSTN fuses) and the grid
// editor of one area of the packed JEDEC map, 64 fuses a line and 16 lines a page. They
// change only the buffer, never past the area.

#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "pz/types.hpp"

namespace pz {

struct GridArea {
  std::string title;
  std::uint32_t first = 0, size = 0;
};
// Side k (A + k): the block's main fuses; the Z area: the user and global fuses.
GridArea side_area(const PzTypeRow& row, int block);
GridArea zs_area(const PzTypeRow& row);

void fuse_menu_pz(console::Console& console, const PzTypeRow& row, FuseBits map);
void grid_pz(console::Console& console, const GridArea& area, FuseBits map);

}  // namespace pz
