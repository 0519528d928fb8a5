#include "cpld_kit/result_reporter.hpp"

#include <cstdio>

namespace cpld_kit {

std::vector<const ResultLine*> ResultTable::of(int code) const {
  std::vector<const ResultLine*> found;
  for (const ResultLine& l : lines)
    if (l.code == code) found.push_back(&l);
  return found;
}

std::string result_text(const ResultLine& line, std::uint32_t address) {
  if (line.format.find('%') == std::string::npos) return line.format;
  char text[128];
  std::snprintf(text, sizeof text, line.format.c_str(), unsigned(line.low16 ? address & 0xFFFFu : address));
  return text;
}

bool report(console::Console& console, const ResultTable& table, int code, int row, std::uint32_t address) {
  const std::vector<const ResultLine*> lines = table.of(code);
  for (const ResultLine* l : lines) {
    const std::string text = result_text(*l, address);
    const int r = row + l->row_offset;
    if (l->attribute.colour == 0 && l->attribute.mono == 0) {
      console.locate(r, l->column);
      console.vid_puts(text);
    } else {
      console.attrib(r, l->column, text, std::uint16_t(console.vid_mod == 1 ? l->attribute.colour : l->attribute.mono));
    }
    if (l->sound == Sound::Bell) console.echo_putch(0x07);
    if (l->sound == Sound::ErrorBeep) console.errbeep();
  }
  return !lines.empty();
}

}  // namespace cpld_kit
