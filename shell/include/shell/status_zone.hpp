#pragma once
// The status zone (top right of the main screen): the selected maker and type and the
// values that follow from them, redrawn whole from the selection by stat_zone.

#include <cstdint>
#include <optional>
#include <string>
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

// The rows 0 to bottom cleared, then the lines.
StatusZoneLayout status_rows(int bottom, std::vector<StatusLine> lines);
// The adaptor prompt at (3, 0) over columns 0-38, colour 4Fh (monochrome 70h).
StatusLine status_prompt(std::string text);
// Row 2 cleared from clear_from to column 38, then the adaptor and version at column.
StatusLine adaptor_pair_line(int column, std::string text, int clear_from = 13);
// The maker at (0, 40), the type at (1, 40).
StatusZoneLayout maker_type_layout(const char* maker, const char* type, int bottom = 2);
// The layout with one more line.
StatusZoneLayout with_status_line(StatusZoneLayout z, StatusLine line);
// maker_type_layout of " * Mfr. : " and "* TYPE : " over rows 0-1, columns 60-79 cleared.
StatusZoneLayout maker_type_layout_from_60();
// Row 0 alone cleared from column left.
StatusZoneLayout row_zero_layout(std::vector<StatusLine> lines, int left = 40);
// Maker, blank bit, type, speed (where given), Vpp and Vcp on rows 0-2, the adaptor pair
// and the reminder.
StatusZoneLayout blank_bit_status_layout(const char* maker, const char* speed, StatusLine pair, const char* reminder);
// The HITACHI maker, blank bit, type, Vpp and Vcp at column 60, the adaptor pair and the reminder.
StatusZoneLayout hitachi_status_layout(StatusLine pair, const char* reminder);
// Maker and type, the adaptor and version at (2, 10), the reminder.
StatusZoneLayout pof_status_layout(const char* version, const char* reminder);
// Maker, type and Vpp, then the lines given.
StatusZoneLayout vpp_status_layout(std::vector<StatusLine> more = {});
// The MOTOROLA maker, type, Vpp and blank byte (on row 1 or 2), the 5.0V Vcc where asked.
StatusZoneLayout motorola_status_layout(int blank_row, bool vcc, int bottom);
// Layout A: rows 0-1 cleared and coloured 1Fh, "*Mfr.: " and "*TYPE: ".
StatusZoneLayout status_layout_a();
// Layout B: six fields on rows 0-2.
StatusZoneLayout status_layout_b();

// stat_zone: clears the zone and draws its lines.
void draw_status_zone(console::Console& console, const StatusZoneLayout& layout, const FieldText& field);

}  // namespace shell
