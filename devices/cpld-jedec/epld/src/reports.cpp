#include "epld/reports.hpp"

#include <cstdio>

namespace epld {

namespace {

constexpr std::uint8_t kWindow = 0x3F, kError = 0x4F;

constexpr ReportLine kShowErrorAt[] = {
    {1, -1, -1, 0, false, "  Error at "},
    {1, -1, -1, 1, false, "  Product term : %03d ", Field::Position, 20},
    {1, -1, -1, 2, false, "  Input   line : %03d ", Field::Sub, 20},
    {2, 0, 0, 1, false, "  Error at INV fuse of", Field::None, 22},
    {2, 1, 1, 1, false, "  Error at OECK fuse of", Field::None, 23},
    {2, 2, 2, 1, false, "  Error at DFF select fuse of", Field::None, 29},
    {2, 3, 3, 1, false, "  Error at PFB select fuse of", Field::None, 29},
    {2, 4, 4, 1, false, "  Error at COUT select fuse of", Field::None, 30},
    {2, 0, 4, 2, false, "  MACRO CELL NO. %d", Field::Position, 18},
    {3, -1, -1, 1, false, "  Error at MISER fuse of", Field::None, 24},
    {3, -1, -1, 2, false, "  NO. %d", Field::PositionPlusOne, 7},
    {4, -1, -1, 1, false, "  Error at TURBO fuse of", Field::None, 24},
    {4, -1, -1, 2, false, "  NO. %d", Field::PositionPlusOne, 7},
    {5, -1, -1, 0, true, " incorrect Device ", Field::None, 17},
    {6, -1, -1, 0, false, "  failed !", Field::None, 10},
};

constexpr ReportLine kOpErrorMsg[] = {
    {0, -1, -1, 0, true, " incorrect Device ", Field::None, 17},
    {1, -1, -1, 0, false, "  Error at "},
    {1, -1, -1, 1, false, "  Product term : %03d ", Field::Position, 20},
    {1, -1, -1, 2, false, "  Input   line : %03d ", Field::Sub, 20},
    {2, -1, -1, 0, false, "  Error at", Field::None, 10},
    {2, -1, -1, 1, false, "  Architecture fuses ", Field::None, 20},
    {2, -1, -1, 2, false, "  Address  : %02d", Field::Fuse, 18},
    {3, -1, -1, 0, false, "  Error at", Field::None, 10},
    {3, -1, -1, 1, false, "  Turbo bits fuses ", Field::None, 17},
    {3, -1, -1, 2, false, "  Address  : %02d", Field::Fuse, 18},
};

unsigned field_value(Field f, const Failure& x) {
  switch (f) {
    case Field::Position: return x.err_pos;
    case Field::Sub: return x.err_sub;
    case Field::PositionPlusOne: return x.err_pos + 1;
    case Field::Fuse: return x.err_fuse;
    case Field::None: break;
  }
  return 0;
}

}  // namespace

std::span<const ReportLine> show_error_at_lines() { return kShowErrorAt; }
std::span<const ReportLine> op_error_msg_lines() { return kOpErrorMsg; }

bool report(console::Console& console, std::span<const ReportLine> table, int row, int column, int code,
            const Failure& failure) {
  bool any = false;
  for (const ReportLine& line : table) {
    if (line.code != code) continue;
    const int sub = int(failure.err_sub);
    if (line.sub_lo >= 0 && (sub < line.sub_lo || sub > line.sub_hi)) continue;
    const int r = line.row_22 ? 22 : row + line.row_offset;
    const int c = line.row_22 ? 41 : column;
    char text[80];
    if (line.field == Field::None) std::snprintf(text, sizeof text, "%s", line.format);
    else std::snprintf(text, sizeof text, line.format, field_value(line.field, failure));
    console.attrib(r, c, text, any ? kWindow : kError);
    if (line.highlight) console.put_color(r, c, r, c + line.highlight, kError);
    any = true;
  }
  return any;
}

void nothing_checked(console::Console& console, int row, int column) {
  console.attrib(row, column, "  Nothing programmed: no fuse", kError);
  console.attrib(row + 1, column, "  is 1, the part is not checked", kWindow);
  console.put_color(row, column, row + 1, column + 31, kError);
}

void op_result(console::Console& console, int row, int column, int code, const Failure& failure) {
  if (code == 4) {
    console.attrib(row, column, "  OK", kWindow);
    return;
  }
  report(console, op_error_msg_lines(), row, column, code, failure);
  console.errbeep();
}

void secure_ep324(console::Console& console) {
  console.put_color(10, 40, 23, 79, kWindow);
  console.clscrn(10, 40, 23, 79);
  console.put_color(10, 40, 23, 79, kWindow);
  console.attrib(10, 45, " SECURITY fuse blow : ", kWindow);
  console.put_color(10, 45, 10, 66, 0x1F);
  console.attrib(11, 41, "There is no security fuse here", kWindow);
  console.attrib(13, 41, "Press any key to continue...", kWindow);
  console.getkey();
  console.clscrn(10, 40, 23, 79);
  console.put_color(10, 40, 23, 79, 0x7F);
}

}  // namespace epld
