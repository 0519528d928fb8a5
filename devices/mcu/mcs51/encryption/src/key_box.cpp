#include "mcs51_encryption/key_box.hpp"

#include <cstdio>

namespace mcs51_encryption {

void draw_key_box(console::Console& console, const KeyTable& key) {
  if (key.key_bytes() == 0) {
    console.put_color(7, 40, 10, 79, 0x7F);
    return;
  }
  console.put_color(7, 40, 10, 79, 0x1F);
  console.clscrn(7, 40, 10, 79);
  console.drawbox(7, 40, 10, 79, 0, " current Encryption code ");
  console.attrib(8, 41, "00-0F:", 0x1F);
  console.attrib(9, 41, "10-1F:", 0x1F);
  for (int i = 0; i < 32; ++i) {
    char text[4];
    std::snprintf(text, sizeof text, "%02hX", static_cast<unsigned short>(key.at(i)));
    console.attrib(8 + i / 16, 47 + 2 * (i % 16), text, 0x1F);
  }
}

}  // namespace mcs51_encryption
