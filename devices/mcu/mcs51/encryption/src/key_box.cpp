#include "mcs51_encryption/key_box.hpp"

#include <cstdio>
#include <string>

namespace mcs51_encryption {

void draw_key_box(console::Console& console, const KeyTable& key, KeyBoxRows rows) {
  if (key.key_bytes() == 0) {
    console.put_color(7, 40, 10, 79, 0x7F);
    return;
  }
  const int shown = rows == KeyBoxRows::BySize && key.key_bytes() < 32 ? 1 : 2;
  const int bottom = 8 + shown;
  console.put_color(7, 40, bottom, 79, 0x1F);
  console.clscrn(7, 40, bottom, 79);
  console.drawbox(7, 40, bottom, 79, 0, " current Encryption code ");
  if (bottom < 10) console.put_color(bottom + 1, 40, 10, 79, 0x7F);
  console.attrib(8, 41, "00-0F:", 0x1F);
  if (shown == 2) console.attrib(9, 41, "10-1F:", 0x1F);
  for (int i = 0; i < 16 * shown; ++i) {
    char text[4];
    std::snprintf(text, sizeof text, "%02hX", static_cast<unsigned short>(key.at(i)));
    console.attrib(8 + i / 16, 47 + 2 * (i % 16), text, 0x1F);
  }
}

void draw_key_block(console::Console& console, const KeyTable& key, int top, int first) {
  std::string high, low, bytes;
  for (int i = first; i < first + 32; ++i) {
    char text[4];
    std::snprintf(text, sizeof text, " %X", unsigned(i / 16 % 16));
    high += text;
    std::snprintf(text, sizeof text, " %X", unsigned(i % 16));
    low += text;
    std::snprintf(text, sizeof text, "%02hX", static_cast<unsigned short>(key.at(i)));
    bytes += text;
  }
  console.attrib(top, 4, high, 0x1F);
  console.attrib(top + 1, 4, low, 0x1F);
  console.attrib(top + 2, 5, bytes, 0x3F);
  console.attrib(top + 3, 4, ":", 0x3F);
}

}  // namespace mcs51_encryption
