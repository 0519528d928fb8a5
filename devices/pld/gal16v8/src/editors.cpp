// The architecture-fuse and product-term-disable editors, on image 0 of the work buffer:
// a window, the fuses on one row and a line of input whose '0' and '1' characters set
// the fuse of their place.
#include "pld_gang/line_editor.hpp"
#include "gal16v8/v8_gang_module.hpp"

namespace gal16v8 {

using pld_gang::kTitle;
using pld_gang::LineEditor;
using pld_gang::run_line_editor;

void V8GangModule::edit_arch() {
  const FuseLayout f = layout();
  std::vector<int> fuses{f.syn, f.ac0};
  for (int n = 0; n < f.ac1n; ++n) fuses.push_back(f.ac1base + n);
  for (int n = 0; n < f.xorn; ++n) fuses.push_back(f.xorbase + n);
  const LineEditor e{3, 40, 23, 79,
                     {3, 45, "  EDIT SYN,AC0,AC1n,XORn  FUSE  ", kTitle},
                     {{4, 41, "The current architecture fuse listed"},
                      {5, 41, "is on the sequence of SYN,AC0,"},
                      {6, 41, "AC1n,XORn. and AC1n,XORn is listed"},
                      {7, 41, "from top to bottom output MACRO CELL"}},
                     {{9, 41, "Total current 18 fuses here"},
                      {10, 42, "SAAAAAAAAAXXXXXXXX"},
                      {11, 42, "YCCCCCCCCCOOOOOOOO"},
                      {12, 42, "N011111111RRRRRRRR"},
                      {13, 42, "  1234567812345678"},
                      {21, 41, "Symbol : 0=intact, 1=blow", kTitle},
                      {22, 41, "Press <CR> key to update."}},
                     15, 42,
                     16, 41, 19};
  run_line_editor(c_.console, c_.work, e, fuses);
}

void V8GangModule::edit_ptd() {
  const FuseLayout f = layout();
  std::vector<int> fuses;
  for (int p = 0; p < f.ptdn; ++p) fuses.push_back(f.ptdbase + p);
  const LineEditor e{4, 0, 23, 79,
                     {5, 5, "  EDIT PRODUCT TERM DISABLE FUSES  ", kTitle},
                     {},
                     {{7, 2, "Total current 64 fuses here"},
                      {8, 2, "          111111111122222222223333333333444444444455555555556666"},
                      {9, 2, "0123456789012345678901234567890123456789012345678901234567890123"},
                      {20, 2, "Symbol :  0=disable,     1=enable", kTitle}},
                     11, 2,
                     12, 1, 65};
  run_line_editor(c_.console, c_.work, e, fuses);
}

}  // namespace gal16v8
