#include "epx/editors.hpp"

#include <cstdio>
#include <string>

#include "epld/editors.hpp"

namespace epx {

namespace {

constexpr std::uint8_t kWindow = 0x3F;

char upper(std::uint16_t key) {
  const auto c = char(key & 0xFF);
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string text(const char* format, int value) {
  char out[64];
  std::snprintf(out, sizeof out, format, value);
  return out;
}

// mcarch_edit_epx: the CFB's 200 macro-cell fuses in blocks of five, 24 blocks on page 0
// and 16 on page 1; a macro cell's 20 fuses are four blocks, from macro cell 9 down.
epld::MacroCellForm macro_cell_form(int cfb, std::uint32_t first) {
  epld::MacroCellForm f;
  f.heading = text(" EDIT CFB%d MACROCELL ARCHITECTURE FUSES ", cfb);
  f.heading_column = 19;
  f.first = first;
  f.blocks_a_page = {24, 16};
  f.labels = {"NLoA-", " LoA-", " UpA-", "NUpA-", "CMPU-", " OE1-", " OE0-", "CMPL-", "CFBK-", "RFBK-",
              "C/RO-", "ODra-", " SOP-", "CLKP-", "CLK1-", "CLK0-", " D/T-", " CP2-", " CP1-", " CP0-"};
  f.cell_of = [](std::uint32_t offset) { return 9 - int(offset / 20); };
  f.address_of_first = true;
  return f;
}

// cfbarch_edit_epx: a bit editor in a window at rows 19-24: the 11 fuses under their
// labels after "Cursor Address", the fuse at the cursor beside them.
epld::LineEditorForm cfb_architecture_form(int cfb, std::uint32_t first) {
  epld::LineEditorForm f;
  f.top = 19, f.left = 10, f.bottom = 24, f.right = 69;
  f.title = text(" EDIT CFB%d ARCHITECTURE FUSES ", cfb);
  f.title_column = 22;
  f.title_colour_to = 51;
  f.texts = {{20, " Current 11 Architecture bits fuse here "},
             {21, std::string(21, ' ') + "123456789AB"},
             {22, text("Cursor Address %5u:", int(first))},
             {23, " Symble : 0=intact,   1=blow "}};
  f.first = first, f.count = kCfbArchFuses;
  f.first_row = 22, f.first_column = 32, f.per_row = 11;
  f.address_format = "%5u";
  f.address_row = 22, f.address_column = 45;
  return f;
}

// The USE editor: the 5AC324's architecture editor over the USE region.
epld::LineEditorForm use_form(const Geometry& g) {
  epld::LineEditorForm f = epld::arch_form_ep324();
  f.bottom = 23;
  f.title = " Edit USE  bits ";
  f.title_column = 32;
  f.texts.front().second = text("Here are the current %d use bits ", int(g.use_count()));
  f.first = g.use_first(), f.count = g.use_count();
  return f;
}

void menu_lines(console::Console& con, const Geometry& g) {
  con.clscrn(0, 0, 24, 79);
  con.attrib(0, 0, "Fuse map editer menu.", 0x07);
  if (g.cfbs == 4) {
    for (int c = 0; c < 4; ++c) {
      con.attrib(2 + c, 0, text("%d. edit CFB ", c + 1) + std::to_string(c) + " array fuse", 0x07);
      con.attrib(6 + c, 0, text("%d. edit CFB ", c + 5) + std::to_string(c) + " macrocell architecture fuse", 0x07);
      con.attrib(10 + c, 0, std::string(1, "9ABC"[c]) + ". edit CFB " + std::to_string(c) + " architecture fuse", 0x07);
    }
    con.attrib(14, 0, "D. edit UES  fuse", 0x07);
    con.attrib(15, 0, "Q. back to main menu.", 0x07);
  } else {
    static constexpr const char* kKeys[3] = {"12345678", "9ABCDEFG", "HIJKLMNO"};
    static constexpr const char* kHeads[3] = {"(1) edit CFB X array fuse", "(2) edit CFB X macrocell architecture fuse",
                                              "(3) edit CFB X architecture fuse"};
    for (int group = 0; group < 3; ++group) {
      const int top = 2 + 6 * group;
      con.attrib(top, 0, kHeads[group], 0x07);
      for (int c = 0; c < 8; ++c)
        con.attrib(top + 1 + c % 4, c < 4 ? 4 : 40, std::string(1, kKeys[group][c]) + ". CFB " + std::to_string(c), 0x07);
    }
    con.attrib(20, 0, "P. edit UES  fuse", 0x07);
    con.attrib(21, 0, "Q. back to main menu.", 0x07);
  }
  con.attrib(22, 0, "Select function ?", 0x07);
}

}  // namespace

void fuse_menu(console::Console& con, std::span<std::uint8_t> work, const Geometry& g) {
  const std::string keys = g.cfbs == 4 ? "123456789ABCD" : "123456789ABCDEFGHIJKLMNOP";
  for (;;) {
    menu_lines(con, g);
    con.locate(22, 18);
    const char key = upper(con.getkey());
    if (key == 'Q') return;
    const std::size_t at = keys.find(key);
    if (at == std::string::npos || key == 0) continue;
    const int n = int(at), cfbs = g.cfbs;
    if (n == 3 * cfbs) {
      epld::line_edit(con, work, use_form(g));
      continue;
    }
    const int cfb = n % cfbs;
    const std::uint32_t base = kCfbFuses * std::uint32_t(cfb);
    if (n < cfbs) {
      epld::array_edit(con, work.subspan(base, kArrayFuses),
                       {kTerms, kInputs, "Symble :   0=intact,     1=blow", 16,
                        text(" Edit CFB%d Block array fuse ", cfb), true, base});
    } else if (n < 2 * cfbs) {
      epld::macro_cell_edit(con, work, macro_cell_form(cfb, base + kMacroFirst));
    } else {
      epld::line_edit(con, work, cfb_architecture_form(cfb, base + kCfbArchFirst));
    }
  }
}

void internal_menu(console::Console& con, EpxDriver& driver) {
  auto flag = [&] {
    const bool on = !driver.id_check_off;
    con.attrib(13, 59, on ? " Enable" : "Disable", on ? kWindow : 0x4F);
  };
  con.window(11, 40, 23, 79);
  con.drawbox(11, 40, 23, 79, 0, "  Internal Use: ");
  con.put_color(12, 41, 22, 78, kWindow);
  con.attrib(12, 41, "<1> Display MFR ID", kWindow);
  con.attrib(13, 41, "<2> MFR ID check: ", kWindow);
  flag();
  for (;;) {
    con.clear_area(22, 41, 22, 78);
    con.attrib(22, 41, "SELECT NUMBER <1,2>? ", kWindow);
    con.locate(22, 62);
    const std::uint16_t key = std::uint16_t(con.getkey() & 0xFF);
    if (key == '\r' || key == '\n' || key == 0x1B || key == 'q' || key == 'Q') break;
    if (key == '2') {
      driver.id_check_off = !driver.id_check_off;
      flag();
    } else if (key == '1') {
      driver.power_up(125, std::nullopt);
      const std::uint32_t id = driver.read_id();
      driver.power_down();
      char line[40];
      std::snprintf(line, sizeof line, " ID : %04X %04X ", unsigned(id >> 16), unsigned(id & 0xFFFF));
      con.attrib(16, 41, line, kWindow);
    }
  }
  con.clscrn(11, 40, 23, 79);
}

}  // namespace epx
