#include "cy7c330/editor.hpp"

#include <string>
#include <vector>

#include "cpld_kit/screen_keys.hpp"
#include "cy7c330/types.hpp"

namespace cy7c330 {

namespace {

constexpr std::uint16_t kEnter = 13, kEscape = 27;
constexpr std::uint8_t kScreen = 0x3F;
constexpr int kPageRows = 16, kFirstGridRow = 6, kGridColumn = 7;

using cpld_kit::bell;
using cpld_kit::formatted;

char shown(std::span<const std::uint8_t> f, std::uint32_t n) { return n < f.size() ? char(f[n]) : ' '; }
void store(std::span<std::uint8_t> f, std::uint32_t n, char c) {
  if (n < f.size()) f[n] = std::uint8_t(c);
}

void open_screen(console::Console& con) {
  con.put_color(0, 0, 24, 79, kScreen);
  con.clscrn(0, 0, 24, 79);
}

// The tens and units of the column numbers from `column` on.
void ruler(console::Console& con, int row, int column, int count) {
  std::string tens, units;
  for (int i = 0; i < count; ++i) {
    tens += char('0' + i / 10 % 10);
    units += char('0' + i % 10);
  }
  con.attrib(row, column, tens, kScreen);
  con.attrib(row + 1, column, units, kScreen);
}

// A run of cells on screen lines: line i holds `per_line` fuses from first + i x per_line.
struct CellLine {
  int row, column;
  std::uint32_t first, count;
};

void cell_editor(console::Console& con, std::span<std::uint8_t> fuses, const std::vector<CellLine>& lines) {
  const console::ConsoleOptions& k = con.options();
  con.attrib(23, 0, "                Symbol : 1=intact, 0=blow   <ESC> to escape", kScreen);
  for (const CellLine& l : lines)
    for (std::uint32_t i = 0; i < l.count; ++i) con.display_ch(l.row, l.column + int(i), std::uint8_t(shown(fuses, l.first + i)));
  std::size_t line = 0;
  std::uint32_t at = 0;
  const auto next_line = [&] {
    line = (line + 1) % lines.size();
    at = 0;
  };
  for (;;) {
    const CellLine& l = lines[line];
    con.attrib(22, 0, formatted("Address:%5u", l.first + at), kScreen);
    con.locate(l.row, l.column + int(at));
    const std::uint16_t key = cpld_kit::editor_key(con);
    if (key == '0' || key == '1') {
      store(fuses, l.first + at, char(key));
      con.display_ch(l.row, l.column + int(at), std::uint8_t(key));
      if (++at == l.count) next_line();
    } else if (key == k.EXT_CURRT) {
      if (++at == l.count) next_line();
    } else if (key == k.EXT_CURLF) {
      if (at > 0) {
        --at;
      } else {
        line = (line + lines.size() - 1) % lines.size();
        at = lines[line].count - 1;
      }
    } else if (key == k.EXT_CURUP || key == k.EXT_CURDN) {
      line = (line + (key == k.EXT_CURDN ? 1 : lines.size() - 1)) % lines.size();
      if (at >= lines[line].count) at = lines[line].count - 1;
    } else if (key == kEnter) {
      next_line();
    } else if (key == kEscape) {
      return;
    } else {
      bell(con);
    }
  }
}

}  // namespace

void array_grid(console::Console& con, int type, std::span<std::uint8_t> fuses) {
  const Geometry g = geometry(type);
  const console::ConsoleOptions& k = con.options();
  const int cols = int(g.cols), pages = (int(g.rows) + kPageRows - 1) / kPageRows;
  int page = 0, line = 0, column = 0;
  const auto rows_on = [&](int p) { return std::min(kPageRows, int(g.rows) - p * kPageRows); };
  const auto draw_page = [&] {
    con.clscrn(kFirstGridRow, 0, kFirstGridRow + kPageRows - 1, 79);
    for (int i = 0; i < rows_on(page); ++i) {
      const int row = page * kPageRows + i;
      std::string text = formatted("%05u", unsigned(row));
      con.attrib(kFirstGridRow + i, 0, text, kScreen);
      for (int c = 0; c < cols; ++c)
        con.display_ch(kFirstGridRow + i, kGridColumn + c, std::uint8_t(shown(fuses, std::uint32_t(row * cols + c))));
    }
  };
  open_screen(con);
  con.attrib(1, 0, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter  Esc ", kScreen);
  con.attrib(23, 20, "Symbol :  n=no fuse,     0=intact,     1=blow", kScreen);
  ruler(con, 3, kGridColumn, cols);
  draw_page();
  const auto next_row = [&] {
    column = 0;
    if (++line == rows_on(page)) {
      line = 0;
      if (page + 1 < pages) {
        ++page;
        draw_page();
      }
    }
  };
  for (;;) {
    const std::uint32_t fuse = std::uint32_t((page * kPageRows + line) * cols + column);
    con.attrib(23, 0, formatted("Address:%5u", fuse), kScreen);
    con.locate(kFirstGridRow + line, kGridColumn + column);
    const std::uint16_t key = cpld_kit::editor_key(con);
    if (key == '0' || key == '1') {
      store(fuses, fuse, char(key));
      con.display_ch(kFirstGridRow + line, kGridColumn + column, std::uint8_t(key));
      if (++column == cols) next_row();
    } else if (key == k.EXT_CURRT) {
      if (++column == cols) next_row();
    } else if (key == k.EXT_CURLF) {
      if (column > 0) {
        --column;
      } else {
        column = cols - 1;
        line = (line + rows_on(page) - 1) % rows_on(page);
      }
    } else if (key == k.EXT_CURUP) {
      line = (line + rows_on(page) - 1) % rows_on(page);
    } else if (key == k.EXT_CURDN) {
      line = (line + 1) % rows_on(page);
    } else if (key == k.EXT_PGUP || key == k.EXT_PGDN) {
      const int to = page + (key == k.EXT_PGDN ? 1 : -1);
      if (to < 0 || to >= pages) {
        bell(con);
        continue;
      }
      page = to;
      line = std::min(line, rows_on(page) - 1);
      draw_page();
    } else if (key == kEnter) {
      next_row();
    } else if (key == 'B' || key == 'b') {
      for (std::uint32_t n = 0; n < g.array(); ++n) store(fuses, n, kIntact);
      page = line = column = 0;
      draw_page();
    } else if (key == kEscape) {
      return;
    } else {
      bell(con);
    }
  }
}

void architecture_cells(console::Console& con, int type, std::span<std::uint8_t> fuses) {
  const Geometry g = geometry(type);
  const Kind kind = kind_of(type);
  open_screen(con);
  con.attrib(0, 24, " edit architecture fuses ", kScreen);
  std::vector<CellLine> lines;
  if (kind == Kind::Cy7c330 || kind == Kind::Cy7c331) {
    con.attrib(15, 5, std::string(g.archfuses, 'C'), kScreen);
    ruler(con, 13, 5, int(g.archfuses));
    lines.push_back({17, 5, g.array(), g.archfuses});
  } else {
    const std::uint32_t half = g.archfuses / 2;
    if (kind == Kind::Cy7c332) {
      con.attrib(3, 5, "The current architecture fuses LC0-LC3 means INPUT macrocell", kScreen);
      con.attrib(4, 5, "bit RC0-RC4 means I/O macrocell bit", kScreen);
    }
    const char letters[2] = {kind == Kind::Cy7c332 ? 'L' : 'C', kind == Kind::Cy7c332 ? 'R' : 'C'};
    for (int h = 0; h < 2; ++h) {
      const int row = h == 0 ? 11 : 19;
      con.attrib(row - 2, 5, std::string(half, letters[h]), kScreen);
      ruler(con, row - 4, 5, int(half));
      lines.push_back({row, 5, g.array() + std::uint32_t(h) * half, half});
    }
  }
  cell_editor(con, fuses, lines);
}

void miser_cells(console::Console& con, std::span<std::uint8_t> fuses) {
  const Geometry g = geometry(int(Kind::Cy7c332));
  open_screen(con);
  con.attrib(0, 24, " edit miser fuses (MB0..191) ", kScreen);
  std::vector<CellLine> lines;
  for (int i = 0; i < 3; ++i) {
    const int row = 5 + 7 * i;
    con.attrib(row - 3, 0, "Term:", kScreen);
    ruler(con, row - 2, 6, 64);
    lines.push_back({row, 6, g.miser() + 64 * std::uint32_t(i), 64});
  }
  cell_editor(con, fuses, lines);
}

void fuse_map_editor(console::Console& con, int type, std::span<std::uint8_t> fuses) {
  const bool miser = kind_of(type) == Kind::Cy7c332;
  for (;;) {
    open_screen(con);
    con.attrib(0, 0, "Fuse map editer menu.", kScreen);
    con.attrib(2, 0, "1. edit array fuse", kScreen);
    con.attrib(3, 0, "2. edit architecture fuse", kScreen);
    if (miser) con.attrib(4, 0, "3. edit miser bit.(MB0..191)", kScreen);
    con.attrib(5, 0, "Q. back to main menu.", kScreen);
    con.attrib(8, 0, "Select function ? ", kScreen);
    con.locate(8, 18);
    const std::uint16_t key = cpld_kit::editor_key(con);
    if (key == '1') array_grid(con, type, fuses);
    else if (key == '2') architecture_cells(con, type, fuses);
    else if (key == '3' && miser) miser_cells(con, fuses);
    else if (key == 'Q' || key == 'q' || key == kEscape) return;
    else bell(con);
  }
}

}  // namespace cy7c330
