#include "shell/status_zone.hpp"

#include "shell/screen_text.hpp"

namespace shell {
namespace {

bool shown(const StatusLine& line, const FieldText& field) {
  if (line.when.empty()) return true;
  const bool negated = line.when.front() == '!';
  const std::string_view name = std::string_view(line.when).substr(negated ? 1 : 0);
  return field(name).empty() == negated;
}

}  // namespace

void draw_status_zone(console::Console& c, const StatusZoneLayout& layout, const FieldText& field) {
  if (layout.clears) {
    c.clscrn(layout.clear_top, layout.clear_left, layout.clear_bottom, layout.clear_right);
    if (layout.colour)
      c.put_color(layout.clear_top, layout.clear_left, layout.clear_bottom, layout.clear_right, *layout.colour);
  }
  for (const StatusLine& line : layout.lines) {
    if (!shown(line, field)) continue;
    const std::string text = expand(line.text, field);
    if (line.area_first >= 0) c.clscrn(line.row, line.area_first, line.row, line.area_last);
    if (line.colour) {
      const int first = line.area_first >= 0 ? line.area_first : line.column;
      const int last = line.area_first >= 0 ? line.area_last : line.column + int(text.size()) - 1;
      if (last >= first) c.put_color2(line.row, first, line.row, last, line.colour, line.mono);
    }
    write_text(c, line.row, line.column, text);
  }
}

}  // namespace shell
