#pragma once
// The ATV 5000's fuse-map editors of key 4 over the bit buffer: the menu of the layout's
// blocks and the grid of one block (15 lines a page, 70 fuses shown, a wider line
// scrolled a column at a time under its ruler). They change only the buffer.

#include <cstdint>
#include <span>

#include "atv/layout_5000.hpp"
#include "console/console.hpp"

namespace atv {

void fuse_menu_5000(console::Console& console, const Layout5000& l, std::span<std::uint8_t> bits);
void grid_5000(console::Console& console, const Layout5000& l, const FuseBlock& block, std::span<std::uint8_t> bits);

}  // namespace atv
