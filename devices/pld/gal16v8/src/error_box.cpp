// The error box that names the first wrong fuse of a socket, under its TEXTOOL heading.
#include <array>
#include <cstdio>

#include "gal16v8/module.hpp"
#include "gal16v8/screen_text.hpp"

namespace gal16v8 {

void GalModule::error_at_gal(int s, const FuseElement& e, int row) {
  constexpr std::array<int, kSockets> kColumn{62, 45, 28, 11};
  const int c = kColumn[std::size_t(s)];
  const BoxText& box = variant_.boxes[std::size_t(e.kind)];
  c_.console.put_color2(row, c, row + box.lines - 1, c + box.width, kError.colour, kError.mono);
  for (int i = 0; i < box.lines; ++i) {
    const int value = e.kind == ErrorKind::Array && i == 2 ? e.second : e.first;
    char text[32];
    std::snprintf(text, sizeof text, box.text[std::size_t(i)], value);
    put_text(c_.console, row + i, c + box.offset, text, kError);
  }
}

}  // namespace gal16v8
