#pragma once
// The listing both ATV programs show of a fuse map (keys 7 and D): each line in its
// JEDEC form, "L" and the first fuse's number, 70 fuses a screen line, the rest on lines
// indented under the first fuse, "*" at the end.

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.hpp"

namespace atv {

// One line of the map as its screen lines, appended.
void listing_line(std::vector<std::string>& lines, std::uint32_t first, int number_width, const std::string& digits);
// The title, the heading, the screen lines (a waiting Escape ends them), then a key.
void show_jedec(console::Console& console, const std::vector<std::string>& lines);
// The screens' answer when the part could not be read for the listing.
void listing_refused(console::Console& console, const char* text);

}  // namespace atv
