#pragma once
// Key 4 of mapl-pld over the work buffer (a character a fuse): the fuse-map menu of the
// type, the grid editor of the two-dimensional regions in its five kinds, the editor of
// the one-dimensional regions in two captioned rows, and the PLMC/OLMC editors. None
// writes outside its region.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "mapl/types.hpp"

namespace mapl {

void fuse_menu_mapl(console::Console& console, int type, std::span<std::uint8_t> work);
void array_edit_mapl(console::Console& console, int type, std::span<std::uint8_t> work, int kind);
void arch_edit_mapl(console::Console& console, int type, std::span<std::uint8_t> work, int kind);
void plmc_edit_mapl(console::Console& console, int type, std::span<std::uint8_t> work);
void olmc_edit_mapl(console::Console& console, int type, std::span<std::uint8_t> work);

// The name of each fuse of a captioned region (kind 1 architecture, 3 ILMC, 4 IMUX):
// the name, the bit number, "s" and the group digit.
std::vector<std::string> captions(int type, int kind);

}  // namespace mapl
