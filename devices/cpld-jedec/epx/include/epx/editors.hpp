#pragma once
// The fuse-map menu of epx780-cpld with its editors per CFB over the work buffer, and
// the Internal Use menu (the identification check and display).

#include <cstdint>
#include <span>

#include "console/console.hpp"
#include "epx/driver.hpp"

namespace epx {

// fuse_menu_epx: the array, macro-cell architecture and CFB architecture editors of
// each CFB and the USE editor; Q back to the main menu.
void fuse_menu(console::Console& console, std::span<std::uint8_t> work, const Geometry& g);
// X then z: "<1> Display MFR ID" reads and shows the identification, "<2> MFR ID
// check: " turns the check on or off.
void internal_menu(console::Console& console, EpxDriver& driver);

}  // namespace epx
