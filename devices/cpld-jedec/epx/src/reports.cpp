#include "epx/reports.hpp"

#include <cstdio>

namespace epx {

namespace {

constexpr std::uint8_t kWindow = 0x3F, kError = 0x4F;

enum class Field : std::uint8_t { None, Cfb, Position, Sub, PositionPlusOne };

struct Line {
  int code;
  int row_offset;
  const char* format;
  Field field;
  int highlight;  // the error colour from the column to the column + this
};

constexpr Line kLines[] = {
    {kArrayError, 0, "  Error at CFB%d ", Field::Cfb, 15},
    {kArrayError, 1, "  Product term : %03d ", Field::Position, 20},
    {kArrayError, 2, "  Input   line : %03d ", Field::Sub, 20},
    {kMacroError, 0, "  Error at CFB%d ", Field::Cfb, 15},
    {kMacroError, 1, "  MACRO CELL NO. %d ", Field::Position, 18},
    {kMacroError, 2, "  Error at %d fuse ", Field::Sub, 18},
    {kCfbArchError, 1, "  Error at CFB%d architecture ", Field::Cfb, 28},
    {kCfbArchError, 2, "  NO. %d", Field::PositionPlusOne, 8},
    {kUseError, 0, "  Error at USE fuse of", Field::None, 22},
    {kUseError, 1, "  NO. %d", Field::PositionPlusOne, 9},
    {kFailed, 0, "  failed !", Field::None, 10},
    {kEraseUnfinished, 0, "  Erase not finished !", Field::None, 22},
};

unsigned value(Field f, const Failure& x) {
  switch (f) {
    case Field::Cfb: return unsigned(x.cfb);
    case Field::Position: return x.pos;
    case Field::Sub: return x.sub;
    case Field::PositionPlusOne: return x.pos + 1;
    case Field::None: break;
  }
  return 0;
}

}  // namespace

void fuse_error_cfb(console::Console& console, int row, int column, int code, const Failure& failure) {
  if (code == kWrongDevice) {
    console.attrib(22, 41, " incorrect Device ", kWindow);
    console.put_color(22, 41, 22, 58, kError);
    return;
  }
  for (const Line& line : kLines) {
    if (line.code != code) continue;
    char text[80];
    std::snprintf(text, sizeof text, line.format, value(line.field, failure));
    const int r = row + line.row_offset;
    console.attrib(r, column, text, kWindow);
    console.put_color(r, column, r, column + line.highlight, kError);
  }
}

}  // namespace epx
