#include "pz/editors.hpp"

#include <cstdio>

namespace pz {

namespace {

constexpr std::uint8_t kScreen = 0x3F, kPanel = 0x1F, kMono = 0x07;
constexpr std::uint16_t kEsc = 0x1B, kCr = 0x0D;
constexpr int kPerLine = 64, kPageLines = 16, kFirstRow = 6, kFirstColumn = 5;

std::string format(const char* f, unsigned long v) {
  char text[48];
  std::snprintf(text, sizeof text, f, v);
  return text;
}

std::uint8_t panel(const console::Console& con) { return con.vid_mod ? kPanel : kMono; }

// The cursor in the area: page, line of the page, position of the line.
struct Cursor {
  int page = 0, line = 0, position = 0;
};

class Grid {
 public:
  Grid(console::Console& con, const GridArea& area, FuseBits map)
      : con_(con), area_(area), map_(map), lines_(int((area.size + kPerLine - 1) / kPerLine)),
        pages_((lines_ + kPageLines - 1) / kPageLines) {}

  void run();

 private:
  int line_number() const { return at_.page * kPageLines + at_.line; }
  std::uint32_t fuse() const { return std::uint32_t(line_number() * kPerLine + at_.position); }
  bool past_end(const Cursor& c) const {
    return std::uint32_t((c.page * kPageLines + c.line) * kPerLine + c.position) >= area_.size;
  }
  int page_lines(int page) const { return std::min(kPageLines, lines_ - page * kPageLines); }
  int line_length(int line_number) const {
    const std::uint32_t rest = area_.size - std::uint32_t(line_number * kPerLine);
    return int(std::min<std::uint32_t>(kPerLine, rest));
  }
  void frame();
  void redraw();
  void set(std::uint32_t offset, bool value) { map_.set(area_.first + offset, value); }
  void to_page(int page);

  console::Console& con_;
  GridArea area_;
  FuseBits map_;
  int lines_, pages_;
  Cursor at_;
};

void Grid::frame() {
  con_.clscrn(0, 0, 24, 79);
  con_.put_color(0, 0, 24, 79, kScreen);
  con_.drawbox(0, 0, 22, 70, 0);
  con_.drawbox(0, 71, 22, 79, 0);
  con_.attrib(0, 21, area_.title, panel(con_));
  con_.put_color(0, 71, 22, 79, panel(con_));
  const bool pc98 = con_.pc98();
  const char* legend[] = {"Command", "-------", "B:blank", pc98 ? "ROLL-Up" : "PgUp", pc98 ? "ROLL-Dn" : "PgDn",
                          "Up",      "Down",    "Left",    "Right",                    "Enter", "Esc"};
  for (int i = 0; i < 11; ++i) con_.attrib(1 + i, 72, legend[i], panel(con_));
  con_.attrib(23, 2, "Symbol :  0 = no fuse    1 = intact    0 = blow", kScreen);
  redraw();
}

void Grid::redraw() {
  con_.clscrn(2, 1, 21, 68);
  for (int p = 0; p < kPerLine; ++p) {
    const int column = p + kFirstColumn;
    if (p >= 100) con_.display_ch(2, column, std::uint8_t('0' + p / 100));
    if (p >= 10) con_.display_ch(3, column, std::uint8_t('0' + p / 10 % 10));
    con_.display_ch(4, column, std::uint8_t('0' + p % 10));
  }
  for (int i = 0; i < page_lines(at_.page); ++i) {
    const int n = at_.page * kPageLines + i;
    con_.attrib(kFirstRow + i, 1, format("%03d", unsigned(n)), kScreen);
    for (int p = 0; p < line_length(n); ++p)
      con_.display_ch(kFirstRow + i, kFirstColumn + p,
                      map_.get(area_.first + std::uint32_t(n * kPerLine + p)) ? '1' : '0');
  }
}

void Grid::to_page(int page) {
  at_.page = page;
  if (past_end(at_)) at_.line = 0;
  if (past_end(at_)) at_.position = 0;
  redraw();
}

void Grid::run() {
  if (area_.size == 0) return;
  const console::ConsoleOptions& o = con_.options();
  frame();
  for (;;) {
    con_.put_color(23, 56, 23, 68, panel(con_));
    con_.attrib(23, 56, format("address:%05lu", area_.first + fuse()), panel(con_));
    con_.locate(kFirstRow + at_.line, kFirstColumn + at_.position);
    con_.machine().present();
    const std::uint16_t key = con_.read_key();
    const int ch = key & 0xFF;
    const auto is = [&](std::uint16_t ext) { return ch == 0 && (key & 0xFF00) == ext; };
    const int last_position = line_length(line_number()) - 1;
    if (ch == kEsc) return;
    if (ch == '0' || ch == '1') {
      set(fuse(), ch == '1');
      con_.display_ch(kFirstRow + at_.line, kFirstColumn + at_.position, std::uint8_t(ch));
      at_.position = at_.position >= last_position ? 0 : at_.position + 1;
    } else if (ch == 'A' || ch == 'a' || ch == 'B' || ch == 'b' || ch == 'R' || ch == 'r') {
      const bool invert = ch == 'R' || ch == 'r';
      for (std::uint32_t f = 0; f < area_.size; ++f) set(f, invert ? !map_.get(area_.first + f) : true);
      redraw();
    } else if (ch == kCr) {
      at_.position = 0;
      if (at_.line + 1 < page_lines(at_.page)) {
        ++at_.line;
      } else {
        at_.line = 0;
        at_.page = (at_.page + 1) % pages_;
        redraw();
      }
    } else if (is(o.EXT_CURUP)) {
      at_.line = at_.line == 0 ? page_lines(at_.page) - 1 : at_.line - 1;
      if (past_end(at_)) at_.line = std::max(0, at_.line - 1);
    } else if (is(o.EXT_CURDN)) {
      at_.line = at_.line + 1 >= page_lines(at_.page) ? 0 : at_.line + 1;
      if (past_end(at_)) at_.line = 0;
    } else if (is(o.EXT_CURLF)) {
      at_.position = at_.position == 0 ? last_position : at_.position - 1;
    } else if (is(o.EXT_CURRT)) {
      at_.position = at_.position >= last_position ? 0 : at_.position + 1;
    } else if (is(o.EXT_PGUP)) {
      to_page(std::max(0, at_.page - 1));
    } else if (is(o.EXT_PGDN)) {
      to_page(std::min(pages_ - 1, at_.page + 1));
    } else {
      con_.echo_putch(0x07);
    }
  }
}

}  // namespace

GridArea side_area(const PzTypeRow& row, int block) {
  return {format(" EDIT SIDE %c FUSES ARRAY ", unsigned('A' + block)), std::uint32_t(block) * row.fuses_per_block,
          row.fuses_per_block};
}

GridArea zs_area(const PzTypeRow& row) {
  const std::uint32_t first = std::uint32_t(row.blocks) * row.fuses_per_block;
  return {" EDIT ZS AND GSTN FUSES ", first, jedec_fuses(row) - first};
}

void grid_pz(console::Console& con, const GridArea& area, FuseBits map) { Grid(con, area, map).run(); }

void fuse_menu_pz(console::Console& con, const PzTypeRow& row, FuseBits map) {
  for (;;) {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.locate(0, 0);
    std::string text = "Fuse map edit menu \n" + std::string(41, '-') + "\n";
    for (int i = 0; i < row.blocks; ++i) {
      char line[40];
      std::snprintf(line, sizeof line, "%d.Edit side %c fuses array.\n", i, 'A' + i);
      text += line;
    }
    text += "\nZ.Edit ZS and GSTN fuses.\nQ.Back to main menu.\n";
    con.vid_puts(text);
    con.clscrn(15, 0, 15, 79);
    con.locate(15, 0);
    con.vid_puts("Select function ?");
    con.machine().present();
    int key = con.getkey() & 0xFF;
    if (key >= 0x20 && key < 0x7F) con.echo_putch(std::uint8_t(key));
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key == 'Q') return;
    if (key >= '0' && key < '0' + row.blocks) grid_pz(con, side_area(row, key - '0'), map);
    else if (key == 'Z') grid_pz(con, zs_area(row), map);
  }
}

}  // namespace pz
