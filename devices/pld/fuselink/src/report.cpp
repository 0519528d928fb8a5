#include "fuselink/report.hpp"

#include <cstdio>

namespace fuselink {
namespace {

constexpr std::uint8_t kColour = 0x4F, kMono = 0x07;

}  // namespace

std::string formatted(const std::string& format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format.c_str(), value);
  return text;
}

const LinkReport& logic_term_error() {
  static const LinkReport kReport{" Error at ", " logicterm term : %03d", " Input   line : %02d", 0, 21, 18};
  return kReport;
}

void report_line(console::Console& c, int row, int column, const std::string& text, int width) {
  const bool colour = c.vid_mod == 1;
  c.attrib(row, column, text, std::uint16_t(colour ? kColour : kMono));
  if (colour && width > 0) c.put_color(row, column, row, column + width - 1, kColour);
}

const LinkReport& pal_show_error() {
  static const LinkReport kReport{"  Error at", "  Product term : %03d", "  Input   line : %02d", 10, 20, 20};
  return kReport;
}

void report_link(console::Console& console, int row, int column, const LinkReport& report, int term, int line) {
  report_line(console, row, column, report.heading, report.heading_width);
  report_line(console, row + 1, column, formatted(report.term_format, term), report.term_width);
  report_line(console, row + 2, column, formatted(report.line_format, line), report.line_width);
}

}  // namespace fuselink
