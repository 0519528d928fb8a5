#include "pld_gang/line_editor.hpp"

#include <array>
#include <string>

namespace pld_gang {

namespace {

// One line of input after ":" at (row, column); empty for an empty line or ESC.
std::string line_after_colon(console::Console& c, int row, int column, int limit) {
  c.clscrn(row, column, row, 78);
  put_text(c, row, column, ":", kWindow);
  c.locate(row, column + 1);
  std::array<char, 80> text{};
  c.getline(text, limit);
  if (text[0] == 0x1B) return {};
  return std::string(text.data());
}

}  // namespace

void run_line_editor(console::Console& c, console::Buffer& work, const LineEditor& e, const std::vector<int>& fuses) {
  c.clscrn(e.top, e.left, e.bottom, e.right);
  c.window(e.top, e.left, e.bottom, e.right);
  c.put_color(e.top, e.left, e.bottom, e.right, kWindow.colour);
  auto write = [&c](const EditorText& t) { put_text(c, t.row, t.column, t.text, t.attr); };
  write(e.title);
  for (const EditorText& t : e.once) write(t);
  for (;;) {
    const Area& a = e.cleared_every;
    if (a.bottom >= a.top) c.clscrn(a.top, a.left, a.bottom, a.right);
    for (const EditorText& t : e.every) write(t);
    std::string current;
    for (int f : fuses) current += char(work.ReadBuffer(std::uint32_t(f)));
    put_text(c, e.fuses_row, e.fuses_column, current, kWindow);
    const std::string line = line_after_colon(c, e.input_row, e.input_column, e.limit);
    if (line.empty()) break;
    for (std::size_t i = 0; i < line.size() && i < fuses.size(); ++i)
      if (line[i] == '0' || line[i] == '1') work.WriteToBuffer(std::uint8_t(line[i]), std::uint32_t(fuses[i]));
  }
  c.clscrn(e.top, e.left, e.bottom, e.right);
  c.put_color(e.top, e.left, e.bottom, e.right, kWindow.colour);
}

}  // namespace pld_gang
