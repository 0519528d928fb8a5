#include "mapl/editors.hpp"

#include <algorithm>
#include <cstdio>

namespace mapl {

namespace {

constexpr std::uint8_t kArea = 0x3F, kTitle = 0x1F, kMono = 0x07;
constexpr std::uint16_t kEsc = 0x1B, kCr = 0x0D;

std::string format(const char* f, long v) {
  char text[64];
  std::snprintf(text, sizeof text, f, v);
  return text;
}

std::uint8_t area(const console::Console& c) { return c.vid_mod ? kArea : kMono; }
std::uint8_t title(const console::Console& c) { return c.vid_mod ? kTitle : kMono; }

struct Cells {
  std::span<std::uint8_t> work;
  std::uint8_t get(std::uint32_t f) const { return f < work.size() ? work[f] : '1'; }
  void set(std::uint32_t f, std::uint8_t v) {
    if (f < work.size()) work[f] = v;
  }
};

void bell(console::Console& c) { c.echo_putch(0x07); }

// --- grid editor

struct GridKind {
  const char* title;
  Region region;
  bool two_views;
};

GridKind grid_kind(int type, int kind) {
  const Regions r = regions(type);
  switch (kind) {
    case 1: return {"Edit AND/OR logic array,Row for Product Term,Column for input line.", r.array, true};
    case 2: return {"Edit global array fuses", r.global, false};
    case 3: return {"Edit FPLA AND/OR array fuses", r.array, true};
    case 4: return {"Edit FPLA Ctrl array fuses", r.fpla_ctrl, true};
    default: return {"Edit PAL AND/Ctrl array fuses", r.pal_and, false};
  }
}

void scale_mapl(console::Console& con, bool second_view) {
  if (!second_view) {
    con.attrib(3, 5, "          111111111122222222223333333333444444444455555555556666", area(con));
    con.attrib(4, 5, "0123456789012345678901234567890123456789012345678901234567890123", area(con));
    return;
  }
  con.attrib(2, 5, "                                    1111111111111111111111111111", area(con));
  con.attrib(3, 5, "6666667777777777888888888899999999990000000000111111111122222222", area(con));
  con.attrib(4, 5, "4567890123456789012345678901234567890123456789012345678901234567", area(con));
}

}  // namespace

void array_edit_mapl(console::Console& con, int type, std::span<std::uint8_t> work, int kind) {
  const GridKind k = grid_kind(type, kind);
  const Region& g = k.region;
  if (g.size() == 0) return;
  Cells cells{work};
  const console::ConsoleOptions& o = con.options();
  const int pages = (g.rows + 15) / 16;
  int page = 0, row = 0, column = 0;
  bool second = false;
  const auto view_width = [&] { return !k.two_views ? g.width : second ? g.width - 64 : 64; };
  const auto page_rows = [&] { return std::min(16, g.rows - 16 * page); };
  const auto fuse = [&] {
    return g.start + std::uint32_t((16 * page + row) * g.width + column + (second ? 64 : 0));
  };
  const auto draw_page = [&] {
    con.clscrn(2, 1, 21, 69);
    if (k.two_views || g.width > 64) scale_mapl(con, second);
    else scale_mapl(con, false);
    for (int i = 0; i < page_rows(); ++i) {
      const int n = 16 * page + i;
      con.attrib(6 + i, 1, format("%03u", n), area(con));
      std::string line;
      for (int c = 0; c < view_width(); ++c)
        line += char(cells.get(g.start + std::uint32_t(n * g.width + c + (second ? 64 : 0))));
      con.attrib(6 + i, 5, line, area(con));
    }
  };
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, area(con));
  con.attrib(0, 0, k.title, title(con));
  con.drawbox(1, 0, 22, 79, 0);
  con.drawbox(1, 70, 22, 79, 0);
  const char* legend[] = {"Command:", "B:blank", "PgUp", "PgDn", "Up", "Down", "Left", "Right", "Enter", "Esc"};
  for (int i = 0; i < 10; ++i) con.attrib(3 + i, 71, legend[i], area(con));
  con.attrib(23, 20, "symbol :  0=intact,     1=blow", title(con));
  draw_page();
  const auto next_row = [&] {
    row = row + 1 >= page_rows() ? 0 : row + 1;
  };
  const auto previous_row = [&] { row = row == 0 ? page_rows() - 1 : row - 1; };
  const auto set_view = [&](bool v) {
    if (second != v) {
      second = v;
      draw_page();
    }
  };
  const auto right = [&] {
    if (column + 1 < view_width()) {
      ++column;
    } else if (k.two_views && !second) {
      column = 0;
      set_view(true);
    } else {
      column = 0;
      set_view(false);
      next_row();
    }
  };
  for (;;) {
    con.attrib(23, 0, format("Address:%5d", long(fuse())), title(con));
    con.locate(6 + row, 5 + column);
    con.machine().present();
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    const auto is = [&](std::uint16_t ext) { return ch == 0 && (key & 0xFF00) == ext; };
    if (ch == kEsc) break;
    if (ch == '0' || ch == '1') {
      cells.set(fuse(), std::uint8_t(ch));
      con.display_ch(6 + row, 5 + column, std::uint8_t(ch));
      right();
    } else if (ch == 'B' || ch == 'b') {
      for (std::uint32_t f = g.start; f < g.end(); ++f) cells.set(f, '1');
      page = row = column = 0;
      draw_page();
    } else if (is(o.EXT_CURRT)) {
      right();
    } else if (is(o.EXT_CURLF)) {
      if (column > 0) {
        --column;
      } else if (second) {
        column = 63;
        set_view(false);
      } else {
        if (k.two_views) set_view(true);
        column = view_width() - 1;
        previous_row();
      }
    } else if (is(o.EXT_CURUP)) {
      previous_row();
    } else if (is(o.EXT_CURDN)) {
      next_row();
    } else if (ch == kCr) {
      column = 0;
      next_row();
    } else if (is(o.EXT_PGUP) || is(o.EXT_PGDN)) {
      const int to = page + (is(o.EXT_PGDN) ? 1 : -1);
      if (to < 0 || to >= pages) {
        bell(con);
      } else {
        page = to;
        row = column = 0;
        draw_page();
      }
    } else {
      bell(con);
    }
  }
  con.put_color(0, 0, 24, 79, area(con));
}

std::vector<std::string> captions(int type, int kind) {
  std::vector<std::string> names;
  const auto add = [&](const std::string& name, int first, int last, int group) {
    const int step = first <= last ? 1 : -1;
    for (int b = first;; b += step) {
      names.push_back(name + std::to_string(b) + "s" + std::to_string(group));
      if (b == last) break;
    }
  };
  if (kind == 1) {
    for (int s = 0; s < 6; ++s) {
      if (s <= 2) add("PSB", 0, 2, s);
      if (s <= 3 || type == kMapl144) {
        if (s >= 4) add("O/B", 0, 7, s);
        else add("B", 0, 7, s);
      }
      add("IO", 11, 0, s);
      add("O", 0, 3, s);
    }
  } else if (kind == 3) {
    for (int s = 0; s < 4; ++s) add("ILMC", 12, 27, s);
  } else if (kind == 4) {
    add("FPLA", 0, 31, 0);
    add("PAL", 0, 23, 0);
    names.push_back("PRGCLKs0");
    add("FPLA", 0, 31, 1);
  }
  return names;
}

void arch_edit_mapl(console::Console& con, int type, std::span<std::uint8_t> work, int kind) {
  const Regions r = regions(type);
  struct Form {
    Region region;
    const char* title;
    int title_column;
    const char* count;
    int first_column;
    int caption_top, caption_lines;
  };
  const Form f = kind == 1   ? Form{r.arch, " edit architecture fuses  ", 27, "Total current %d fuses of architecture",
                                  type == kMapl144 ? 2 : 5, 3, 6}
                 : kind == 2 ? Form{r.ues, " edit User's Electronic Signature ", 21,
                                    "         Total current %d fuses of UES", 5, 0, 0}
                 : kind == 3 ? Form{r.ilmc, " edit ilmc array fuses  ", 27, "   Total current %d fuses of ilmc array",
                                    24, 2, 8}
                             : Form{r.imux, " edit imux array fuses  ", 27, "  Total current %d fuses of imux array",
                                    10, 2, 8};
  const int n = int(f.region.size());
  if (n == 0) return;
  const int m = (n + 1) / 2;
  Cells cells{work};
  const std::vector<std::string> names = captions(type, kind);
  con.clscrn(0, 0, 23, 79);
  con.put_color(0, 0, 23, 79, area(con));
  con.drawbox(0, 0, 23, 79, 0);
  con.attrib(0, f.title_column, f.title, title(con));
  con.attrib(1, 38, format(f.count, n), area(con));
  con.attrib(1, 3, "Command:Left Right Enter Esc ", area(con));
  con.attrib(22, 47, " symbol : 0=intact, 1=blow ", title(con));
  con.attrib(22, 4, format("Cursor Address: %5d ", long(f.region.start)), area(con));
  const auto place = [&](int i) { return std::pair{i < m ? 10 : 20, f.first_column + (i < m ? i : i - m)}; };
  for (int i = 0; i < n; ++i) {
    const auto [row, column] = place(i);
    con.display_ch(row, column, cells.get(f.region.start + std::uint32_t(i)));
    if (kind == 2) {
      const int b = i;
      if (i < m) {
        if (b >= 10) con.display_ch(7, column, std::uint8_t('0' + b / 10 % 10));
        con.display_ch(8, column, std::uint8_t('0' + b % 10));
      } else {
        if (b >= 100) con.display_ch(16, column, std::uint8_t('0' + b / 100));
        con.display_ch(17, column, std::uint8_t('0' + b / 10 % 10));
        con.display_ch(18, column, std::uint8_t('0' + b % 10));
      }
      continue;
    }
    if (std::size_t(i) >= names.size()) continue;
    const std::string& name = names[std::size_t(i)];
    const int top = (i < m ? f.caption_top : f.caption_top + 10);
    for (int l = 0; l < f.caption_lines && std::size_t(l) < name.size(); ++l)
      con.display_ch(top + l, column, std::uint8_t(name[std::size_t(l)]));
  }
  con.display_ch(10, f.first_column - 1, ':');
  con.display_ch(20, f.first_column - 1, ':');
  const console::ConsoleOptions& o = con.options();
  int i = 0;
  for (;;) {
    con.attrib(22, 20, format("%5d", long(f.region.start) + i), area(con));
    const auto [row, column] = place(i);
    con.locate(row, column);
    con.machine().present();
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    const auto is = [&](std::uint16_t ext) { return ch == 0 && (key & 0xFF00) == ext; };
    if (ch == kEsc || ch == kCr) break;
    if (ch == '0' || ch == '1') {
      cells.set(f.region.start + std::uint32_t(i), std::uint8_t(ch));
      con.display_ch(row, column, std::uint8_t(ch));
      i = (i + 1) % n;
    } else if (is(o.EXT_CURRT)) {
      i = (i + 1) % n;
    } else if (is(o.EXT_CURLF)) {
      i = (i + n - 1) % n;
    } else {
      bell(con);
    }
  }
  con.clscrn(3, 0, 23, 79);
  con.put_color(3, 0, 23, 79, area(con));
}

void plmc_edit_mapl(console::Console& con, int type, std::span<std::uint8_t> work) {
  const Region r = regions(type).plmc;
  if (r.size() < 315) return;
  Cells cells{work};
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, area(con));
  con.attrib(0, 27, " edit plmc/olmc (S0-S8) array fuses ", title(con));
  con.attrib(22, 2,
             con.vid_mod ? "Command:Up Down Left Right Enter Esc                 symbol:0=intact,1=blow"
                         : "Command:Up Down Left Right Enter Esc                 symbol:0=intact, 1=blow",
             area(con));
  con.attrib(18, 51, "REMARK:", area(con));
  con.attrib(19, 51, "1.P0--P2 = PLMC0--PLMC2 ", area(con));
  con.attrib(20, 51, "2. 0--31 = OLMC0--OLMC31", area(con));
  con.attrib(1, 1, format("Cursor Address: %5d ", long(r.start)), area(con));
  // Each section's 35 fuses: the three PLMCs, then OLMC8-31 and OLMC0-7 (one digit pair each).
  const auto label = [](int section, int i) {
    static constexpr int kOlmc[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                    24, 25, 26, 27, 28, 29, 30, 31, 0, 1, 2, 3, 4, 5, 6, 7};
    (void)section;
    if (i < 3) return std::pair{'P', char('0' + i)};
    const int o = kOlmc[i - 3];
    return std::pair{o >= 10 ? char('0' + o / 10) : ' ', char('0' + o % 10)};
  };
  for (int g = 0; g < 5; ++g) {
    const int top = 4 * g + 2;
    std::string sections;
    for (int s = 2 * g; s < std::min(9, 2 * g + 2); ++s)
      sections += "   |<-------------S" + std::to_string(s) + "------------->|";
    con.attrib(top, 5, sections.substr(3), area(con));
    for (int c = 0; c < 70 && g * 70 + c < 315; ++c) {
      const auto [tens, units] = label((g * 70 + c) / 35, c % 35);
      con.display_ch(top + 1, 5 + c, std::uint8_t(tens));
      con.display_ch(top + 2, 5 + c, std::uint8_t(units));
      con.display_ch(top + 3, 5 + c, cells.get(r.start + std::uint32_t(g * 70 + c)));
    }
    con.display_ch(top + 3, 4, ':');
  }
  const console::ConsoleOptions& o = con.options();
  int n = 0;
  for (;;) {
    con.attrib(1, 17, format("%5d", long(r.start) + n), area(con));
    const int g = n / 70;
    con.locate(4 * g + 5, n - 70 * g + 5);
    con.machine().present();
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    const auto is = [&](std::uint16_t ext) { return ch == 0 && (key & 0xFF00) == ext; };
    if (ch == kEsc || ch == kCr) break;
    if (ch == '0' || ch == '1') {
      cells.set(r.start + std::uint32_t(n), std::uint8_t(ch));
      con.display_ch(4 * g + 5, n - 70 * g + 5, std::uint8_t(ch));
      n = (n + 1) % 315;
    } else if (is(o.EXT_CURRT)) {
      n = (n + 1) % 315;
    } else if (is(o.EXT_CURLF)) {
      n = (n + 314) % 315;
    } else if (is(o.EXT_CURDN)) {
      n = n + 70 < 315 ? n + 70 : n % 70;
    } else if (is(o.EXT_CURUP)) {
      n = n >= 70 ? n - 70 : (n + 280 < 315 ? n + 280 : n + 210);
    } else {
      bell(con);
    }
  }
  con.clscrn(3, 0, 23, 79);
  con.put_color(3, 0, 23, 79, area(con));
}

void olmc_edit_mapl(console::Console& con, int type, std::span<std::uint8_t> work) {
  const Region plmc = regions(type).plmc;
  if (plmc.size() < 387) return;
  const std::uint32_t first = plmc.start + 315;
  Cells cells{work};
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, area(con));
  con.attrib(0, 27, " edit olmc (S9-S11) array fuses ", title(con));
  con.attrib(22, 4,
             con.vid_mod ? "Command:Left Right Enter Esc                       symbol:0=intact,1=blow"
                         : "Command:Left Right Enter Esc                       symbol:0=intact, 1=blow",
             area(con));
  con.attrib(1, 1, format("Cursor Address: %5d ", long(first)), area(con));
  for (int i = 0; i < 72; ++i) {
    const int column = 4 + i, olmc = 8 + i % 24, section = 9 + i / 24;
    const char* word = "OLMC";
    for (int l = 0; l < 4; ++l) con.display_ch(6 + l, column, std::uint8_t(word[l]));
    con.display_ch(10, column, std::uint8_t(olmc >= 10 ? '0' + olmc / 10 : ' '));
    con.display_ch(11, column, std::uint8_t('0' + olmc % 10));
    con.display_ch(12, column, 's');
    con.display_ch(13, column, std::uint8_t(section >= 10 ? '1' : ' '));
    con.display_ch(14, column, std::uint8_t('0' + section % 10));
    con.display_ch(15, column, cells.get(first + std::uint32_t(i)));
  }
  con.display_ch(15, 3, ':');
  const console::ConsoleOptions& o = con.options();
  int n = 0;
  for (;;) {
    con.attrib(1, 17, format("%5d", long(first) + n), area(con));
    con.locate(15, 4 + n);
    con.machine().present();
    const std::uint16_t key = con.read_key();
    const int ch = key & 0xFF;
    const auto is = [&](std::uint16_t ext) { return ch == 0 && (key & 0xFF00) == ext; };
    if (ch == kEsc || ch == kCr) break;
    if (ch == '0' || ch == '1') {
      cells.set(first + std::uint32_t(n), std::uint8_t(ch));
      con.display_ch(15, 4 + n, std::uint8_t(ch));
      n = (n + 1) % 72;
    } else if (is(o.EXT_CURRT)) {
      n = (n + 1) % 72;
    } else if (is(o.EXT_CURLF)) {
      n = (n + 71) % 72;
    } else {
      bell(con);
    }
  }
  con.clscrn(3, 0, 23, 79);
  con.put_color(3, 0, 23, 79, area(con));
}

void fuse_menu_mapl(console::Console& con, int type, std::span<std::uint8_t> work) {
  const bool big = type == kMapl244;
  const std::vector<std::string> items =
      big ? std::vector<std::string>{"1. edit FPLA AND/OR array fuses\n", "2. edit FPLA Ctrl array fuses\n",
                                     "3. edit PAL AND/Ctrl array fuses\n", "4. edit ILMC array fuses\n",
                                     "5. edit IMUX array fuses\n", "6. edit PLMC/OLMC (S0-S8) array fuses\n",
                                     "7. edit OLMC (S9-S11) array fuses\n", "8. edit UES fuses\n"}
          : std::vector<std::string>{"1. edit AND/OR array fuses\n", "2. edit global array fuses\n",
                                     "3. edit architecture fuses\n", "4. edit UES fuses\n"};
  for (;;) {
    con.clscrn(0, 0, 24, 79);
    if (con.vid_mod) con.put_color(0, 0, 24, 79, kArea);
    con.locate(0, 0);
    std::string text = "Fuse map editer menu.\n";
    for (const std::string& item : items) text += item;
    text += "Q. back to main menu.\n";
    con.vid_puts(text);
    con.locate(11, 0);
    con.vid_puts("Select function ? ");
    con.machine().present();
    int key = con.getkey() & 0xFF;
    if (key >= 0x20 && key < 0x7F) con.echo_putch(std::uint8_t(key));
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key == 'Q') return;
    if (big) {
      switch (key) {
        case '1': array_edit_mapl(con, type, work, 3); break;
        case '2': array_edit_mapl(con, type, work, 4); break;
        case '3': array_edit_mapl(con, type, work, 5); break;
        case '4': arch_edit_mapl(con, type, work, 3); break;
        case '5': arch_edit_mapl(con, type, work, 4); break;
        case '6': plmc_edit_mapl(con, type, work); break;
        case '7': olmc_edit_mapl(con, type, work); break;
        case '8': arch_edit_mapl(con, type, work, 2); break;
        default: break;
      }
    } else {
      switch (key) {
        case '1': array_edit_mapl(con, type, work, 1); break;
        case '2': array_edit_mapl(con, type, work, 2); break;
        case '3': arch_edit_mapl(con, type, work, 1); break;
        case '4': arch_edit_mapl(con, type, work, 2); break;
        default: break;
      }
    }
  }
}

}  // namespace mapl
