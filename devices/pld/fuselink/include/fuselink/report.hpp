#pragma once
// The report of a link that did not blow or did not compare: a heading, the product
// term and the input line, each highlighted over its width.

#include <string>

#include "console/console.hpp"

namespace fuselink {

struct LinkReport {
  std::string heading;      // "  Error at"
  std::string term_format;  // one int conversion: the product term
  std::string line_format;  // one int conversion: the input line
  int heading_width = 0, term_width = 0, line_width = 0;  // highlighted columns
};

// Code 1 of error_at_pls and error_at_plhs473: the logic term and input line.
const LinkReport& logic_term_error();

// A value through a format with one int conversion.
std::string formatted(const std::string& format, int value);

// show_error of the TICPAL and NS PAL programs.
const LinkReport& pal_show_error();

// One line at (row, column) in 4Fh (7 on a monochrome screen), coloured 4Fh over
// `width` columns on a colour screen.
void report_line(console::Console& console, int row, int column, const std::string& text, int width);

// The three lines from (row, column), in 4Fh (7 on a monochrome screen).
void report_link(console::Console& console, int row, int column, const LinkReport& report, int term, int line);

}  // namespace fuselink
