#include "gal16v8/screen_text.hpp"

namespace gal16v8 {

void put_text(console::Console& c, int row, int column, std::string_view text, TextAttr attr) {
  if (c.profile().pair_order == console::PairOrder::MonoColour)
    c.attrib(row, column, text, attr.mono, attr.colour);
  else
    c.attrib(row, column, text, attr.colour, attr.mono);
}

}  // namespace gal16v8
