#pragma once
// The status zone (top right of the main screen): the selected maker and type and the
// values that follow from them, redrawn whole from the selection by stat_zone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "shell/text_template.hpp"

namespace shell {

// One text of the zone. Fields: {maker}, {type}, {type+N} (the type name without its
// first N characters, the list number some tables carry), and whatever the program's
// type set-up names ({speed}, {pin}, {vpp}, {vcp}, {blank}, {adaptor}, {version}, ...).
struct StatusLine {
  StatusLine(int row, int column, std::string text, std::string when = {}, int area_first = -1,
             int area_last = -1, std::uint8_t colour = 0, std::uint8_t mono = 0)
      : row(row), column(column), text(std::move(text)), when(std::move(when)), area_first(area_first),
        area_last(area_last), colour(colour), mono(mono) {}

  int row;
  int column;
  std::string text;
  // Drawn only while this field has a text ("!field": only while it has none).
  std::string when;
  // Cleared (and given the attribute, when one is set) before the text is written.
  int area_first, area_last;
  std::uint8_t colour, mono;  // 0: the text takes the attribute of its cells
};

struct StatusZoneLayout {
  bool clears = true;
  int clear_top = 0, clear_bottom = 1, clear_left = 40, clear_right = 79;
  std::optional<std::uint8_t> colour;  // the cleared rows' attribute, colour screens only
  std::vector<StatusLine> lines;
};

// Layout A (tms370-mcu): rows 0-1 cleared and coloured 1Fh, "*Mfr.: " and "*TYPE: ".
StatusZoneLayout status_layout_a();
// Layout B (eprom-32pin): six fields on rows 0-2.
StatusZoneLayout status_layout_b();

// The layout of a deliverable; nullopt where its status lines belong to its device module.
std::optional<StatusZoneLayout> status_zone_for(std::string_view deliverable);

// stat_zone: clears the zone and draws its lines.
void draw_status_zone(console::Console& console, const StatusZoneLayout& layout, const FieldText& field);

}  // namespace shell
