// The architecture-fuse and product-term-disable editors, on image 0 of the work buffer.
#include <array>
#include <string>

#include "gal16v8/module.hpp"
#include "gal16v8/screen_text.hpp"

namespace gal16v8 {

namespace {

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

// Each '0' or '1' of the line sets the fuse of its place; any other character leaves it.
void store_line(console::Buffer& work, const std::string& line, const std::vector<int>& fuses) {
  for (std::size_t i = 0; i < line.size() && i < fuses.size(); ++i)
    if (line[i] == '0' || line[i] == '1') work.WriteToBuffer(std::uint8_t(line[i]), std::uint32_t(fuses[i]));
}

std::string fuse_text(const console::Buffer& work, const std::vector<int>& fuses) {
  std::string s;
  for (int f : fuses) s += char(work.ReadBuffer(std::uint32_t(f)));
  return s;
}

void close_area(console::Console& c, int top, int left, int bottom, int right) {
  c.clscrn(top, left, bottom, right);
  c.put_color(top, left, bottom, right, kWindow.colour);
}

}  // namespace

void GalModule::edit_arch() {
  console::Console& c = c_.console;
  const FuseLayout f = layout();
  std::vector<int> fuses{f.syn, f.ac0};
  for (int n = 0; n < 8; ++n) fuses.push_back(f.ac1base + n);
  for (int n = 0; n < 8; ++n) fuses.push_back(f.xorbase + n);

  c.window(3, 40, 23, 79);
  c.put_color(3, 40, 23, 79, kWindow.colour);
  put_text(c, 3, 45, "  EDIT SYN,AC0,AC1n,XORn  FUSE  ", kTitle);
  put_text(c, 4, 41, "The current architecture fuse listed", kWindow);
  put_text(c, 5, 41, "is on the sequence of SYN,AC0,", kWindow);
  put_text(c, 6, 41, "AC1n,XORn. and AC1n,XORn is listed", kWindow);
  put_text(c, 7, 41, "from top to bottom output MACRO CELL", kWindow);
  for (;;) {
    put_text(c, 9, 41, "Total current 18 fuses here", kWindow);
    put_text(c, 10, 42, "SAAAAAAAAAXXXXXXXX", kWindow);
    put_text(c, 11, 42, "YCCCCCCCCCOOOOOOOO", kWindow);
    put_text(c, 12, 42, "N011111111RRRRRRRR", kWindow);
    put_text(c, 13, 42, "  1234567812345678", kWindow);
    put_text(c, 21, 41, "Symbol : 0=intact, 1=blow", kTitle);
    put_text(c, 22, 41, "Press <CR> key to update.", kWindow);
    put_text(c, 15, 42, fuse_text(c_.work, fuses), kWindow);
    const std::string line = line_after_colon(c, 16, 41, 19);
    if (line.empty()) break;
    store_line(c_.work, line, fuses);
  }
  close_area(c, 3, 40, 23, 79);
}

void GalModule::edit_ptd() {
  console::Console& c = c_.console;
  const FuseLayout f = layout();
  std::vector<int> fuses;
  for (int p = 0; p < f.ptdn; ++p) fuses.push_back(f.ptdbase + p);

  c.window(4, 0, 23, 79);
  c.put_color(4, 0, 23, 79, kWindow.colour);
  put_text(c, 5, 5, "  EDIT PRODUCT TERM DISABLE FUSES  ", kTitle);
  for (;;) {
    put_text(c, 7, 2, "Total current 64 fuses here", kWindow);
    put_text(c, 8, 2, "          111111111122222222223333333333444444444455555555556666", kWindow);
    put_text(c, 9, 2, "0123456789012345678901234567890123456789012345678901234567890123", kWindow);
    put_text(c, 20, 2, "Symbol :  0=disable,     1=enable", kTitle);
    put_text(c, 11, 2, fuse_text(c_.work, fuses), kWindow);
    const std::string line = line_after_colon(c, 12, 1, 65);
    if (line.empty()) break;
    store_line(c_.work, line, fuses);
  }
  close_area(c, 4, 0, 23, 79);
}

}  // namespace gal16v8
