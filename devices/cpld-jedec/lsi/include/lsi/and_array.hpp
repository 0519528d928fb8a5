#pragma once
// What the pLSI/ispLSI programs show of their AND array: the report of a fuse that
// failed (its row as the product term, its column as the input line) and the editor of
// the array in pages of 16 rows by 64 columns, over the fuses as get/set by number.

#include <cstdint>
#include <functional>
#include <string>

#include "console/console.hpp"

namespace lsi {

// error_at_and_array: for code 4, rows row + 1 to row + 3 from the column coloured and
// the three lines written; other codes write nothing.
void error_at_and_array(console::Console& console, int row, int column, int code, int product_term, int input_line);

// The two programs' versions of the editor.
struct AndArrayForm {
  std::string title;
  std::string legend;             // row 23
  const char* address_format;     // at row 23, address_column
  int address_column;
  bool a_clears = true;           // "A": every fuse 0 (else "A" blanks like "B")
  bool invert = true;             // "R" (with `detail` only where detail_invert)
  bool detail_invert = false;
  bool backspace_pages = false;   // Backspace: the previous column page (detail only)
  bool page_wrap = false;         // PgUp / PgDn wrap (else they beep at the ends)
  bool enter_pages = false;       // Enter past the page's last row goes on to the next row page
  bool detail = false;            // the shell's detail flag
};
AndArrayForm lsi_and_array_form();
AndArrayForm plsi_and_array_form(bool detail);

struct AndArrayFuses {
  int rows = 0, columns = 0;
  std::function<bool(std::uint32_t)> get;
  std::function<void(std::uint32_t, bool)> set;
};

void edit_and_array(console::Console& console, const AndArrayFuses& fuses, const AndArrayForm& form);

}  // namespace lsi
