// The fuse-map editors of gal26cv12-pld on the work buffer: the architecture fuses
// (XORx, SYNx of the GAL26CV12; S0x to S3x of the PALCE26V12), the SL0x, SL1x, SG0 and
// SG1 fuses of the PALCE24V10, and the bit editor of the UES and PTD fuses.
#include <cstdio>
#include <string>

#include "gal26cv12/module.hpp"
#include "pld_gang/line_editor.hpp"

namespace gal26cv12 {

namespace {

using pld_gang::EditorText;
using pld_gang::kTitle;
using pld_gang::kWindow;
using pld_gang::LineEditor;
using pld_gang::put_text;

constexpr std::uint16_t kCr = 0x0D, kEsc = 0x1B, kLeft = 0x4B00, kRight = 0x4D00;

std::vector<int> arch_fuses(const Geometry& g) {
  std::vector<int> fuses;
  for (int i = 0; i < g.arch_count; ++i) fuses.push_back(g.arch_base() + i);
  return fuses;
}

LineEditor gal_arch_editor() {
  LineEditor e{3, 40, 23, 79,
               {3, 45, "  edit architecture fuses : ", kTitle},
               {{4, 41, "The architecture fuses stand list"},
                {5, 41, "on the sequence are XORx,SYNx,"},
                {6, 41, "and these are listed from top to "},
                {7, 41, "bottom of output MACRO CELL."},
                {9, 41, "Current 24 architecture fuses here"},
                {10, 42, "XSXSXSXSXSXSXSXSXSXSXSXS"},
                {11, 42, "OYOYOYOYOYOYOYOYOYOYOYOY"},
                {12, 42, "RNRNRNRNRNRNRNRNRNRNRNRN"},
                {13, 42, "                  111111"},
                {14, 42, "112233445566778899001122"},
                {21, 41, "Symbol : 0=intact, 1=blow", kTitle},
                {22, 41, "Press <CR> key to update."}},
               {},
               16, 42, 17, 41, 25};
  return e;
}

LineEditor palce_arch_editor() {
  LineEditor e{6, 0, 23, 79,
               {6, 5, "  edit architecture fuses :  ", kTitle},
               {{8, 1, "The architecture fuses stand list on the sequence are S0,S1,S2,S3"},
                {9, 1, "and S0x,S1x,S2x,S3x are listed from top to bottom of output MACRO CELL."},
                {22, 1, "Symbol : 0=intact, 1=blow   Press <CR> key to update.", kTitle},
                {11, 1, "Current 48 architecture fuses here"},
                {13, 2, "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"},
                {14, 2, "000000000000111111111111222222222222333333333333"},
                {16, 2, "         111         111         111         111"},
                {17, 2, "123456789012123456789012123456789012123456789012"}},
               {},
               19, 2, 20, 1, 49};
  return e;
}

LineEditor sl_editor() {
  LineEditor e{3, 40, 23, 79,
               {3, 45, " edit SL0x,SL1x,SG0,SG1 fuses : ", kTitle},
               {{4, 41, "The current architecture fuses stand"},
                {5, 41, "list on the sequence are SL0x,SL1x,SG0"},
                {6, 41, ",SG1, and SL0x,SL1x are listed from "},
                {7, 41, "top to bottom of output MACRO CELL."},
                {9, 41, "Total 22 fuses are here."},
                {11, 42, "SSSSSSSSSSSSSSSSSSSSSS"},
                {12, 42, "LLLLLLLLLLLLLLLLLLLLGG"},
                {13, 42, "0000000000111111111101"},
                {14, 42, "98765432109876543210  "},
                {21, 41, "Symbol : 0=intact, 1=blow", kTitle},
                {22, 41, "Press <CR> key to update."}},
               {},
               16, 42, 17, 41, 23};
  return e;
}

std::string formatted(const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void Module::edit_arch26() {
  const std::optional<SelectedType> t = type();
  if (!t || t->layout == Layout::Palce24v10) return;
  const LineEditor e = t->layout == Layout::Gal26cv12 ? gal_arch_editor() : palce_arch_editor();
  pld_gang::run_line_editor(c_.console, c_.work, e, arch_fuses(t->geometry));
}

void Module::edit_sl() {
  const std::optional<SelectedType> t = type();
  if (!t || t->layout != Layout::Palce24v10) return;
  pld_gang::run_line_editor(c_.console, c_.work, sl_editor(), arch_fuses(t->geometry));
}

// Two rows of n / 2 fuses; the cursor moves along the first row and on into the second.
void Module::edit_ues_ptd(int which) {
  const std::optional<SelectedType> t = type();
  if (!t) return;
  const Geometry& g = t->geometry;
  const int n = which == 0 ? g.ues_count : g.ptd_count, first = which == 0 ? g.ues_base() : g.ptd_base();
  if (n < 2) return;
  console::Console& c = c_.console;
  const int half = n / 2;
  c.clscrn(5, 0, 23, 79);
  c.window(5, 0, 23, 79);
  c.put_color(5, 0, 23, 79, kWindow.colour);
  put_text(c, 5, 21, which == 0 ? " edit User's Electronic Signature : " : " edit PRODUCT TERM disable fuses : ", kTitle);
  put_text(c, 9, 26, formatted(which == 0 ? "Total current %d fuses of UES" : "Total current %d fuses of PTD", n), kWindow);
  put_text(c, 7, 8, " Command: Left Right Enter Esc   Symbol : 0=intact, 1=blow ", kTitle);
  put_text(c, 14, 1, formatted("Cursor Address %5d  :", first), kWindow);
  const auto fuse_at = [&](int i) { return char(c_.work.ReadBuffer(std::uint32_t(first + i))); };
  for (int i = 0; i < half; ++i) {
    const int column = 24 + i, second = half + i;
    put_text(c, 11, column, std::string(1, char('0' + i / 10 % 10)), kWindow);
    put_text(c, 12, column, std::string(1, char('0' + i % 10)), kWindow);
    put_text(c, 14, column, std::string(1, fuse_at(i)), kWindow);
    put_text(c, 18, column, std::string(1, char('0' + second / 10 % 10)), kWindow);
    put_text(c, 19, column, std::string(1, char('0' + second % 10)), kWindow);
    put_text(c, 21, column, std::string(1, fuse_at(second)), kWindow);
  }
  int at = 0;
  for (;;) {
    put_text(c, 14, 16, formatted("%5d", first + at), kWindow);
    const int row = at < half ? 14 : 21, column = 24 + at % half;
    c.locate(row, column);
    const std::uint16_t word = c.read_key();
    const std::uint16_t key = word & 0xFF ? word & 0xFF : word & 0xFF00;
    if (key == kCr || key == kEsc) break;
    if (key == '0' || key == '1') {
      c_.work.WriteToBuffer(std::uint8_t(key), std::uint32_t(first + at));
      put_text(c, row, column, std::string(1, char(key)), kWindow);
      at = (at + 1) % n;
    } else if (key == kRight) {
      at = (at + 1) % n;
    } else if (key == kLeft) {
      at = (at + n - 1) % n;
    } else {
      c.machine().stdout_put('\a');
    }
  }
  c.clscrn(3, 0, 23, 79);
  c.put_color(3, 0, 23, 79, kWindow.colour);
}

}  // namespace gal26cv12
