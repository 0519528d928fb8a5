#include "atf1500/editors.hpp"

#include "cpld_kit/fuse_ruler.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace atf1500 {

namespace {

constexpr std::uint8_t kScreen = 0x3F, kSymbol = 0x1F, kField = 0x4F;
constexpr std::uint16_t kEsc = 0x1B, kCr = 0x0D, kTab = 0x09;
constexpr int kPageLines = 16, kPageColumns = 70;

std::string format(const char* f, unsigned long v) {
  char text[32];
  std::snprintf(text, sizeof text, f, v);
  return text;
}

struct Keys {
  const console::ConsoleOptions& o;
  std::uint16_t key;
  bool is(std::uint16_t ext) const { return (key & 0xFF) == 0 && (key & 0xFF00) == ext; }
  int ch() const { return (key & 0xFF) ? key & 0xFF : -1; }
};

void full_screen(console::Console& con) {
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, kScreen);
}

std::uint8_t byte_of(const FuseBits& f, std::uint32_t first) {
  std::uint8_t b = 0;
  for (int i = 0; i < 8; ++i) b = std::uint8_t(b << 1 | (f.get(first + std::uint32_t(i)) ? 1 : 0));
  return b;
}

void set_bits(FuseBits& f, std::uint32_t first, int count, unsigned value) {
  for (int i = 0; i < count; ++i) f.set(first + std::uint32_t(i), (value >> (count - 1 - i)) & 1);
}

}  // namespace

void fuse_edit(console::Console& con, FuseBits fuses, int lines, int per_line, std::uint32_t base,
               std::uint32_t map_fuses) {
  const console::ConsoleOptions& o = con.options();
  const int hpages = (per_line + kPageColumns - 1) / kPageColumns;
  int line = 0, column = 0;
  auto draw = [&] {
    full_screen(con);
    con.attrib(1, 0, "  Command: B:blank  PgUp  PgDn  Up  Down  Left  Right  Enter Tab Esc ", kScreen);
    con.attrib(23, 20, "Symbol : 0=intact,     1=blow", kSymbol);
    const int hp = column / kPageColumns;
    const int first = hp * kPageColumns, last = std::min(per_line, first + kPageColumns);
    cpld_kit::fuse_ruler(con, 3, 7, unsigned(first), unsigned(last - first));
    const int top = line / kPageLines * kPageLines;
    for (int l = top; l < top + kPageLines && l < lines; ++l) {
      con.attrib(6 + l - top, 1, format("%05lu", unsigned(l)), kScreen);
      for (int c = first; c < last; ++c)
        con.display_ch(6 + l - top, 7 + c - first,
                       fuses.get(base + std::uint32_t(l * per_line + c)) ? '1' : '0');
    }
  };
  auto place = [&] {
    const std::uint32_t fuse = base + std::uint32_t(line * per_line + column);
    con.attrib(23, 0, format("Address:%05lu", fuse), kScreen);
    con.locate(6 + line % kPageLines, 7 + column % kPageColumns);
  };
  auto move_to = [&](int new_line, int new_column) {
    const bool redraw = new_line / kPageLines != line / kPageLines || new_column / kPageColumns != column / kPageColumns;
    line = new_line;
    column = new_column;
    if (redraw) draw();
  };
  auto step = [&](int by) {
    int l = line, c = column + by;
    if (c >= per_line) c = 0, l = (l + 1) % lines;
    if (c < 0) c = per_line - 1, l = (l + lines - 1) % lines;
    move_to(l, c);
  };
  draw();
  for (;;) {
    place();
    const Keys k{o, con.read_key()};
    const int ch = k.ch();
    if (ch == kEsc) break;
    if (ch == '0' || ch == '1') {
      fuses.set(base + std::uint32_t(line * per_line + column), ch == '1');
      con.display_ch(6 + line % kPageLines, 7 + column % kPageColumns, std::uint8_t(ch));
      step(1);
    } else if (ch == 'B' || ch == 'b') {
      con.attrib(24, 0, "Set every fuse of the map to 1 (Y/N)? ", kField);
      const int answer = con.read_key() & 0xFF;
      con.clscrn(24, 0, 24, 79);
      if (answer == 'Y' || answer == 'y') {
        for (std::uint32_t f = 0; f < map_fuses; ++f) fuses.set(f, true);
        line = column = 0;
      }
      draw();
    } else if (k.is(o.EXT_CURRT)) {
      step(1);
    } else if (k.is(o.EXT_CURLF)) {
      step(-1);
    } else if (k.is(o.EXT_CURDN) || k.is(o.EXT_CURUP)) {
      const int top = line / kPageLines * kPageLines;
      const int size = std::min(kPageLines, lines - top);
      const int in_page = (line - top + (k.is(o.EXT_CURDN) ? 1 : size - 1)) % size;
      move_to(top + in_page, column);
    } else if (k.is(o.EXT_PGDN) || k.is(o.EXT_PGUP)) {
      const int to = line + (k.is(o.EXT_PGDN) ? kPageLines : -kPageLines);
      if (to < 0 || to / kPageLines > (lines - 1) / kPageLines) con.errbeep();
      else move_to(std::min(to, lines - 1), column);
    } else if (ch == kCr) {
      move_to((line + 1) % lines, 0);
    } else if (ch == kTab) {
      move_to(line, ((column / kPageColumns + 1) % hpages) * kPageColumns);
    } else {
      con.errbeep();
    }
  }
}

void edit_ues(console::Console& con, FuseBits fuses, std::uint32_t first, int count) {
  const console::ConsoleOptions& o = con.options();
  const int bytes = (count + 7) / 8;
  con.window(0, 25, 24, 78);
  con.drawbox(0, 25, 24, 78, 0, " EDIT UES FUSE ");
  con.put_color(1, 26, 23, 77, kScreen);
  con.attrib(1, 26, "The User Electronic Signature fuses are listed below", kScreen);
  con.attrib(2, 26, "     BIN       HEX        ASCII", kScreen);
  auto show_byte = [&](int b) {
    for (int i = 0; i < 8 && b * 8 + i < count; ++i)
      con.display_ch(3 + b, 27 + i, fuses.get(first + std::uint32_t(b * 8 + i)) ? '1' : '0');
    const std::uint8_t v = byte_of(fuses, first + std::uint32_t(b * 8));
    con.attrib(3 + b, 41, format("%02lX", v), kScreen);
    con.display_ch(3 + b, 54, v >= 0x20 && v < 0x7F ? v : ' ');
  };
  for (int b = 0; b < bytes; ++b) show_byte(b);
  enum class View { Bits, Hex, Ascii } view = View::Bits;
  int bit = 0, digit = 0, byte = 0;
  const char* hints[] = {"<Tab>Edit,<B>Blank,<Esc><Q>back to edit_manu.", "<Tab>Edit<Esc>back to edit_manu.",
                         "<Tab>Edit,<Del>Clear,<Esc>back to edit_manu."};
  for (;;) {
    con.clscrn(23, 27, 23, 77);
    con.attrib(23, 27, hints[int(view)], kScreen);
    std::uint32_t at = first;
    if (view == View::Bits) {
      at += std::uint32_t(bit);
      con.locate(3 + bit / 8, 27 + bit % 8);
    } else if (view == View::Hex) {
      at += std::uint32_t(digit / 2 * 8 + digit % 2 * 4);
      con.locate(3 + digit / 2, 41 + digit % 2);
    } else {
      at += std::uint32_t(byte * 8);
      con.locate(3 + byte, 54);
    }
    con.attrib(22, 64, format("Address:%5lu", at), kScreen);
    const Keys k{o, con.read_key()};
    const int ch = k.ch();
    if (ch == kEsc) break;
    if (ch == kTab) {
      view = view == View::Bits ? View::Hex : view == View::Hex ? View::Ascii : View::Bits;
      continue;
    }
    const int dir = k.is(o.EXT_CURRT) ? 1 : k.is(o.EXT_CURLF) ? -1 : k.is(o.EXT_CURDN) ? 2 : k.is(o.EXT_CURUP) ? -2 : 0;
    if (view == View::Bits) {
      if (ch == 'Q' || ch == 'q') break;
      if (ch == '0' || ch == '1') {
        fuses.set(first + std::uint32_t(bit), ch == '1');
        show_byte(bit / 8);
        bit = (bit + 1) % count;
      } else if (ch == 'B' || ch == 'b') {
        for (int i = 0; i < count; ++i) fuses.set(first + std::uint32_t(i), true);
        for (int b = 0; b < bytes; ++b) show_byte(b);
      } else if (dir != 0) {
        const int by = dir == 1 || dir == -1 ? dir : dir * 4;
        bit = ((bit + by) % count + count) % count;
      } else {
        con.errbeep();
      }
    } else if (view == View::Hex) {
      const int value = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
      if (value >= 0) {
        set_bits(fuses, first + std::uint32_t(digit / 2 * 8 + digit % 2 * 4), 4, unsigned(value));
        show_byte(digit / 2);
        digit = (digit + 1) % (2 * bytes);
      } else if (dir != 0) {
        digit = ((digit + dir) % (2 * bytes) + 2 * bytes) % (2 * bytes);
      } else {
        con.errbeep();
      }
    } else {
      if (k.is(o.EXT_DEL)) {
        set_bits(fuses, first + std::uint32_t(byte * 8), 8, 0);
        show_byte(byte);
      } else if (ch >= 0x20 && ch < 0x7F) {
        set_bits(fuses, first + std::uint32_t(byte * 8), 8, unsigned(ch));
        show_byte(byte);
        byte = (byte + 1) % bytes;
      } else if (dir == 2 || dir == -2) {
        byte = ((byte + dir / 2) % bytes + bytes) % bytes;
      } else {
        con.errbeep();
      }
    }
  }
  con.clscrn(0, 25, 24, 78);
}

void edit_bit(console::Console& con, FuseBits fuses, std::string_view title, std::string_view label,
              std::uint32_t fuse) {
  con.window(9, 9, 14, 50);
  con.drawbox(9, 9, 14, 50, 0, title);
  con.put_color(10, 10, 13, 49, kScreen);
  for (;;) {
    con.attrib(11, 11, label, kScreen);
    const int column = 11 + int(label.size());
    con.attrib(11, column, format("%1lu", fuses.get(fuse) ? 1 : 0), kField);
    con.attrib(11, column + 3, format("Address:%5lu", fuse), kScreen);
    con.locate(11, column);
    const int ch = con.read_key() & 0xFF;
    if (ch == kEsc || ch == 'Q' || ch == 'q') break;
    if (ch == '0' || ch == '1') fuses.set(fuse, ch == '1');
  }
  con.clscrn(9, 9, 14, 50);
}

void fuse_manu(console::Console& con, int type, FuseBits fuses) {
  const Geometry g = geometry(type);
  const bool port = g.device_class == kClass1508;
  struct Entry {
    char key;
    const char* text;
    bool shown;
  };
  const Entry entries[] = {
      {'1', "1. edit ARRAY fuses", true},
      {'2', "2. edit CONFIG fuses", true},
      {'3', port ? "3. edit UIM & OE UIM fuses" : "3. edit USER fuses", true},
      {'4', port ? "4. Device config. & Special fuses" : "4. edit SLEEP fuses", port || g.sleep_fuses > 0},
      {'5', port ? "5. edit USER fuses" : "5. edit PIN KEEPER fuses", port || g.keeper_fuses > 0},
  };
  auto draw = [&] {
    full_screen(con);
    con.attrib(0, 0, "Fuse map editer menu.", kScreen);
    con.attrib(1, 0, std::string(23, '-'), kScreen);
    int row = 2;
    for (const Entry& e : entries)
      if (e.shown) con.attrib(row++, 0, e.text, kScreen);
    con.attrib(8, 0, "Q. back to main menu.", kScreen);
    con.attrib(9, 0, "Select function ?  ", kScreen);
  };
  draw();
  for (;;) {
    con.locate(9, 18);
    const int ch = con.read_key() & 0xFF;
    if (ch == 'Q' || ch == 'q') break;
    const Entry* chosen = nullptr;
    for (const Entry& e : entries)
      if (e.key == ch && e.shown) chosen = &e;
    if (!chosen) {
      con.errbeep();
      con.waitms(50);
      con.clscrn(9, 18, 9, 19);
      continue;
    }
    switch (ch) {
      case '1': fuse_edit(con, fuses, g.array.lines, g.array.per_line, g.array.base, g.fuses); break;
      case '2': fuse_edit(con, fuses, g.config.lines, g.config.per_line, g.config.base, g.fuses); break;
      case '3':
        if (port) fuse_edit(con, fuses, g.uim.lines, g.uim.per_line, g.uim.base, g.fuses);
        else edit_ues(con, fuses, g.ues, g.ues_fuses);
        break;
      case '4':
        if (port) fuse_edit(con, fuses, g.dev_config.lines, g.dev_config.per_line, g.dev_config.base, g.fuses);
        else edit_bit(con, fuses, " EDIT SLEEP FUSE ", "SLEEP BIT==>", g.sleep);
        break;
      case '5':
        if (port) edit_ues(con, fuses, g.ues, g.ues_fuses);
        else edit_bit(con, fuses, " EDIT PIN KEEPER FUSE ", "PIN KEEPER BIT==>", g.keeper);
        break;
      default: break;
    }
    draw();
  }
  con.clscrn(0, 0, 24, 79);
}

}  // namespace atf1500
