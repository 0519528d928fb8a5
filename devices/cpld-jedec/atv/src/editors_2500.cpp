#include "atv/editors_2500.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "cpld_kit/fuse_ruler.hpp"
#include "cpld_kit/screen_keys.hpp"

namespace atv {

namespace {

constexpr std::uint16_t kScreen = 63, kSymbol = 0x1F, kQuestion = 0x4F;
constexpr int kEsc = 0x1B, kCr = 0x0D;
constexpr int kPageLines = 15, kPageColumns = 70, kFirstRow = 7, kFirstColumn = 7;

std::string number(const char* format, unsigned long v) {
  char out[32];
  std::snprintf(out, sizeof out, format, v);
  return out;
}

bool is_ext(const console::ConsoleOptions& o, std::uint16_t key, std::uint16_t ext) {
  return (key & 0xFF) == 0 && (key & 0xFF00) == ext;
}

char at(std::span<const std::uint8_t> fuses, std::uint32_t f) { return f < fuses.size() ? char(fuses[f]) : '0'; }
void put(std::span<std::uint8_t> fuses, std::uint32_t f, char c) {
  if (f < fuses.size()) fuses[f] = std::uint8_t(c);
}

}  // namespace

bool confirm_blank(console::Console& con, const char* question) {
  con.attrib(24, 0, question, kQuestion);
  const int answer = con.read_key() & 0xFF;
  con.clscrn(24, 0, 24, 79);
  return answer == 'Y' || answer == 'y';
}

void grid_2500(console::Console& con, const Atv2500Geometry& g, std::span<std::uint8_t> fuses) {
  const console::ConsoleOptions& o = con.options();
  const int lines = int(g.lines), per_line = int(g.columns);
  int line = 0, column = 0;
  const auto fuse = [&](int l, int c) { return std::uint32_t(l * per_line + c); };
  const auto draw = [&] {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.attrib(1, 0, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kScreen);
    con.attrib(23, 20, "Symbol :  n=no fuse,     0=intact,     1=blow", kSymbol);
    const int first = column / kPageColumns * kPageColumns, last = std::min(per_line, first + kPageColumns);
    cpld_kit::fuse_ruler(con, 3, kFirstColumn, unsigned(first), unsigned(last - first));
    const int top = line / kPageLines * kPageLines;
    for (int l = top; l < top + kPageLines && l < lines; ++l) {
      con.attrib(kFirstRow + l - top, 1, number("%05lu", unsigned(l)), kScreen);
      for (int c = first; c < last; ++c) con.display_ch(kFirstRow + l - top, kFirstColumn + c - first, std::uint8_t(at(fuses, fuse(l, c))));
    }
  };
  const auto move_to = [&](int l, int c) {
    const bool redraw = l / kPageLines != line / kPageLines || c / kPageColumns != column / kPageColumns;
    line = l;
    column = c;
    if (redraw) draw();
  };
  const auto step = [&](int by) {
    int l = line, c = column + by;
    if (c >= per_line) c = 0, l = (l + 1) % lines;
    if (c < 0) c = per_line - 1, l = (l + lines - 1) % lines;
    move_to(l, c);
  };
  draw();
  for (;;) {
    con.attrib(23, 0, number("Address:%05lu", fuse(line, column)), kScreen);
    con.locate(kFirstRow + line % kPageLines, kFirstColumn + column % kPageColumns);
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    if (ch == kEsc) return;
    if (ch == '0' || ch == '1') {
      put(fuses, fuse(line, column), char(ch));
      con.display_ch(kFirstRow + line % kPageLines, kFirstColumn + column % kPageColumns, std::uint8_t(ch));
      step(1);
    } else if (ch == 'B' || ch == 'b') {
      if (confirm_blank(con, "Clear every array fuse (Y/N)? ")) {
        for (std::uint32_t f = 0; f < g.array(); ++f) put(fuses, f, kIntact);
        line = column = 0;
      }
      draw();
    } else if (ch == kCr) {
      move_to((line + 1) % lines, 0);
    } else if (is_ext(o, key, o.EXT_CURRT)) {
      step(1);
    } else if (is_ext(o, key, o.EXT_CURLF)) {
      step(-1);
    } else if (is_ext(o, key, o.EXT_CURDN) || is_ext(o, key, o.EXT_CURUP)) {
      const int top = line / kPageLines * kPageLines, size = std::min(kPageLines, lines - top);
      move_to(top + (line - top + (is_ext(o, key, o.EXT_CURDN) ? 1 : size - 1)) % size, column);
    } else if (is_ext(o, key, o.EXT_PGDN) || is_ext(o, key, o.EXT_PGUP)) {
      const int to = line + (is_ext(o, key, o.EXT_PGDN) ? kPageLines : -kPageLines);
      if (to < 0 || to >= lines) con.errbeep();
      else move_to(to, column);
    } else {
      con.errbeep();
    }
  }
}

void arch_edit_2500(console::Console& con, std::uint32_t base, bool upper, std::span<std::uint8_t> fuses) {
  const console::ConsoleOptions& o = con.options();
  con.window(8, 0, 23, 79);
  con.attrib(8, 27, "  EDIT ARCHITECTURE FUSE  ", kScreen);
  con.attrib(10, 20, "The current architecture fuse listed", kScreen);
  con.attrib(11, 20, upper ? "is on the sequence of S4,S5,S6,S7" : "is on the sequence of S0,S1,S2,S3", kScreen);
  con.attrib(12, 20, "from top to bottom output MACRO CELL", kScreen);
  con.attrib(13, 20, "NOTE:", kScreen);
  con.attrib(15, 20, "I/O 22221111111111           ", kScreen);
  con.attrib(16, 20, "    321098765432109876543210 ", kScreen);
  con.attrib(22, 2, "<ESC> or <Q> back to edit", kScreen);
  // Screen column x (0 at the left) shows macro cell 23 - x.
  const auto fuse = [&](int row, int x) { return base + std::uint32_t(4 * (23 - x) + row); };
  for (int row = 0; row < 4; ++row) {
    con.attrib(17 + row, 20, number(upper ? "S%lu:" : "S%lu:", unsigned(row + (upper ? 4 : 0))), kScreen);
    for (int x = 0; x < 24; ++x) con.display_ch(17 + row, 24 + x, std::uint8_t(at(fuses, fuse(row, x))));
  }
  int row = 0, x = 0;
  for (;;) {
    con.attrib(22, 35, number("ADDRESS:%05lu", fuse(row, x)), kScreen);
    con.locate(17 + row, 24 + x);
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    if (ch == kEsc || ch == 'Q' || ch == 'q') return;
    if (ch == '0' || ch == '1') {
      put(fuses, fuse(row, x), char(ch));
      con.display_ch(17 + row, 24 + x, std::uint8_t(ch));
      x = (x + 1) % 24;
    } else if (ch == kCr) {
      x = 0;
    } else if (is_ext(o, key, o.EXT_CURRT)) {
      if (++x == 24) x = 0, row = (row + 1) % 4;
    } else if (is_ext(o, key, o.EXT_CURLF)) {
      if (--x < 0) x = 23, row = (row + 3) % 4;
    } else if (is_ext(o, key, o.EXT_CURDN)) {
      row = (row + 1) % 4;
    } else if (is_ext(o, key, o.EXT_CURUP)) {
      row = (row + 3) % 4;
    } else {
      con.errbeep();
    }
  }
}

void fuse_menu_2500(console::Console& con, const Atv2500Geometry& g, std::span<std::uint8_t> fuses) {
  for (;;) {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.vid_x = 0;
    con.vid_y = 0;
    con.vid_puts("Fuse map editer menu.\n\n");
    con.vid_puts("1. edit array fuse\n");
    con.vid_puts("2. edit architecture fuse(S0-S3)\n");
    if (g.has_extra()) con.vid_puts("3. edit architecture fuse(S4-S7)\n");
    con.vid_puts("\nQ. back to main menu.\n");
    con.attrib(10, 0, "Select function ? ", kScreen);
    con.locate(10, 18);
    const int ch = con.read_key() & 0xFF;
    if (ch == kEsc || ch == 'Q' || ch == 'q') return;
    if (ch == '1') grid_2500(con, g, fuses);
    else if (ch == '2') arch_edit_2500(con, g.array(), false, fuses);
    else if (ch == '3' && g.has_extra()) arch_edit_2500(con, g.extra_first(), true, fuses);
    else con.errbeep();
  }
}

}  // namespace atv
