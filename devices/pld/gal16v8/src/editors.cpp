// The architecture-fuse and product-term-disable editors, on image 0 of the work buffer:
// a window, the fuses on one row and a line of input whose '0' and '1' characters set
// the fuse of their place.
#include <array>
#include <string>

#include "gal16v8/v8_gang_module.hpp"
#include "gal16v8/screen_text.hpp"

namespace gal16v8 {

namespace {

struct Text {
  int row, column;
  const char* text;
  TextAttr attr = kWindow;
};

struct LineEditor {
  int top, left, bottom, right;
  Text title;
  std::vector<Text> once;   // written when the window opens
  std::vector<Text> every;  // written before every line
  int fuses_row, fuses_column;
  int input_row, input_column, limit;
};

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

void run_editor(console::Console& c, console::Buffer& work, const LineEditor& e, const std::vector<int>& fuses) {
  c.clscrn(e.top, e.left, e.bottom, e.right);
  c.window(e.top, e.left, e.bottom, e.right);
  c.put_color(e.top, e.left, e.bottom, e.right, kWindow.colour);
  auto write = [&c](const Text& t) { put_text(c, t.row, t.column, t.text, t.attr); };
  write(e.title);
  for (const Text& t : e.once) write(t);
  for (;;) {
    for (const Text& t : e.every) write(t);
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

}  // namespace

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
  run_editor(c_.console, c_.work, e, fuses);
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
  run_editor(c_.console, c_.work, e, fuses);
}

}  // namespace gal16v8
