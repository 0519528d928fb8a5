#pragma once
// Texts of the module's editor windows, with the colour and monochrome attribute of
// their use.

#include <cstdint>
#include <string_view>

#include "console/console.hpp"

namespace pld_gang {

struct TextAttr {
  std::uint8_t colour, mono;
};
inline constexpr TextAttr kWindow{0x3F, 0x07};
inline constexpr TextAttr kTitle{0x1F, 0x07};

void put_text(console::Console& console, int row, int column, std::string_view text, TextAttr attr);

}  // namespace pld_gang
