#include "atv/editors_5000.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "atv/editors_2500.hpp"
#include "cpld_kit/fuse_bits.hpp"
#include "cpld_kit/fuse_ruler.hpp"
#include "shell/option_picker.hpp"

namespace atv {

namespace {

constexpr std::uint16_t kScreen = 63;
constexpr int kEsc = 0x1B, kCr = 0x0D;
constexpr int kPageLines = 15, kShown = 70, kFirstRow = 7, kFirstColumn = 8;

std::string number(const char* format, unsigned long v) {
  char out[32];
  std::snprintf(out, sizeof out, format, v);
  return out;
}

}  // namespace

void grid_5000(console::Console& con, const Layout5000& l, const FuseBlock& block, std::span<std::uint8_t> bits) {
  const console::ConsoleOptions& o = con.options();
  cpld_kit::FuseBits map{bits.first(std::min<std::size_t>(bits.size(), (l.fuses + 7) / 8))};
  const int lines = int(block.lines), per_line = int(block.per_line), shown = std::min(kShown, per_line);
  int line = 0, column = 0, left = 0;
  const auto fuse = [&](int ln, int c) { return block.first + std::uint32_t(ln * per_line + c); };
  const auto draw = [&] {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.attrib(1, 0, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kScreen);
    cpld_kit::fuse_ruler(con, 3, kFirstColumn, unsigned(left), unsigned(shown));
    const int top = line / kPageLines * kPageLines;
    for (int ln = top; ln < top + kPageLines && ln < lines; ++ln) {
      con.attrib(kFirstRow + ln - top, 0, number("%06lu ", fuse(ln, 0)), kScreen);
      for (int c = 0; c < shown; ++c)
        con.display_ch(kFirstRow + ln - top, kFirstColumn + c, map.get(fuse(ln, left + c)) ? '1' : '0');
    }
  };
  const auto move_to = [&](int ln, int c) {
    const int old_top = line / kPageLines, old_left = left;
    line = ln;
    column = c;
    if (column < left) left = column;
    if (column >= left + shown) left = column - shown + 1;
    if (line / kPageLines != old_top || left != old_left) draw();
  };
  const auto step = [&](int by) {
    int ln = line, c = column + by;
    if (c >= per_line) c = 0, ln = (ln + 1) % lines;
    if (c < 0) c = per_line - 1, ln = (ln + lines - 1) % lines;
    move_to(ln, c);
  };
  const auto ext = [&](std::uint16_t key, std::uint16_t code) { return (key & 0xFF) == 0 && (key & 0xFF00) == code; };
  draw();
  for (;;) {
    con.attrib(23, 0, number("Address:%06lu", fuse(line, column)), kScreen);
    con.locate(kFirstRow + line % kPageLines, kFirstColumn + column - left);
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    if (ch == kEsc) return;
    if (ch == '0' || ch == '1') {
      map.set(fuse(line, column), ch == '1');
      con.display_ch(kFirstRow + line % kPageLines, kFirstColumn + column - left, std::uint8_t(ch));
      step(1);
    } else if (ch == 'B' || ch == 'b') {
      if (confirm_blank(con, "Clear every fuse of the map (Y/N)? ")) {
        for (std::uint32_t f = 0; f < l.fuses; ++f) map.set(f, false);
        line = column = left = 0;
      }
      draw();
    } else if (ch == kCr) {
      move_to((line + 1) % lines, 0);
    } else if (ext(key, o.EXT_CURRT)) {
      step(1);
    } else if (ext(key, o.EXT_CURLF)) {
      step(-1);
    } else if (ext(key, o.EXT_CURDN)) {
      move_to((line + 1) % lines, column);
    } else if (ext(key, o.EXT_CURUP)) {
      move_to((line + lines - 1) % lines, column);
    } else if (ext(key, o.EXT_PGDN) || ext(key, o.EXT_PGUP)) {
      const int to = line + (ext(key, o.EXT_PGDN) ? 14 : -14);
      if (to < 0 || to >= lines) con.errbeep();
      else move_to(to, column);
    } else {
      con.errbeep();
    }
  }
}

void fuse_menu_5000(console::Console& con, const Layout5000& l, std::span<std::uint8_t> bits) {
  std::vector<std::string_view> entries;
  for (const FuseBlock& b : l.blocks) entries.push_back(b.caption);
  int current = 0;
  for (;;) {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.attrib(0, 0, "Fuse map editer menu.", kScreen);
    con.attrib(10, 0, "Select function ? ", kScreen);
    con.attrib(12, 0, "Press <ESC> , '*' to back to main menu", kScreen);
    const int chosen = shell::numbered_list(con, 2, 0, 10, 18, entries, current, shell::picker_keys(con));
    if (chosen < 0 || std::size_t(chosen) >= l.blocks.size()) return;
    current = chosen;
    grid_5000(con, l, l.blocks[std::size_t(chosen)], bits);
  }
}

}  // namespace atv
