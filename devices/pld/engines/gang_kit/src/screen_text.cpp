#include "pld_gang/screen_text.hpp"

namespace pld_gang {

void put_text(console::Console& c, int row, int column, std::string_view text, TextAttr attr) {
  if (c.profile().pair_order == console::PairOrder::MonoColour)
    c.attrib(row, column, text, attr.mono, attr.colour);
  else
    c.attrib(row, column, text, attr.colour, attr.mono);
}

}  // namespace pld_gang
