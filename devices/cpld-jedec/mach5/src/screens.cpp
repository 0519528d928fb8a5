// The module's own screens: the fuse-map menus with the block window, and the two
// displays of a fuse map in its JEDEC rows.
#include <array>
#include <cctype>
#include <cstdio>

#include "mach5/editor.hpp"
#include "mach5/jedec.hpp"
#include "mach5/module.hpp"

namespace mach5 {

namespace {

constexpr std::uint8_t kScreen = 0x3F;
constexpr const char* kPressAnyKey = "Press any key to continue...    ";

bool leaves(std::uint16_t key) { return key == '\r' || key == '\n' || key == 0x1B || key == 'Q' || key == 'q'; }

}  // namespace

void Mach5Module::fuse_menu() {
  console::Console& con = c_.console;
  const Geometry g = geometry(type());
  const FuseBits map = fuses(c_.buffer);
  for (;;) {
    con.clscrn(0, 0, 24, 79);
    con.put_color(0, 0, 24, 79, kScreen);
    con.attrib(0, 0, "Fuse map editer menu.", kScreen);
    char text[64];
    for (int b = 0; b < g.blocks; ++b) {
      if (g.with_matrix()) {
        std::snprintf(text, sizeof text, "%1X. edit segment %d %c block array fuse.", unsigned(b), b / 4, 'A' + b % 4);
        con.attrib(1 + b, 0, text, kScreen);
      } else {
        std::snprintf(text, sizeof text, "%2d. edit segment %d %c block array fuse.", b, b / 4, 'A' + b % 4);
        con.attrib(1 + b % 16, b < 16 ? 0 : 40, text, kScreen);
      }
    }
    const int s_row = g.with_matrix() ? g.blocks + 2 : 18;
    if (g.smfuses) con.attrib(s_row, 0, "S. CLK and 3SM fuse.", kScreen);
    if (g.efuses) con.attrib(s_row + 1, 0, "T. Electrical data fuse.", kScreen);
    con.attrib(21, 0, "Q. back to main menu.", kScreen);
    con.attrib(23, 0, "Select function ? ", kScreen);
    std::optional<AreaKind> area;
    int block = -1;
    for (;;) {
      con.locate(23, 18);
      if (g.with_matrix()) {
        const std::uint16_t key = std::uint16_t(std::toupper(con.getkey() & 0xFF));
        if (leaves(key)) return;
        if (std::isxdigit(key)) con.echo_putch(std::uint8_t(key));
        const int n = std::isdigit(key) ? key - '0' : key >= 'A' && key <= 'F' ? key - 'A' + 10 : -1;
        if (n >= 0 && n < g.blocks) block = n;
        else if (key == 'S') area = AreaKind::Level3;
        else if (key == 'T') area = AreaKind::Electrical;
      } else {
        std::array<char, 4> line{};
        const int n = con.getline(line, 4);
        if (n <= 0 || line[0] == 0x1B || (n == 1 && (line[0] == 'q' || line[0] == 'Q'))) return;
        const std::string answer(line.data(), std::size_t(n));
        if (answer == "S" || answer == "s") area = AreaKind::Level3;
        else if (answer == "T" || answer == "t") area = AreaKind::Electrical;
        else if (answer.find_first_not_of("0123456789") == std::string::npos && std::stoi(answer) < g.blocks)
          block = std::stoi(answer);
        con.clscrn(23, 18, 23, 22);
      }
      if (block >= 0 || area) break;
    }
    if (block >= 0) block_menu(block);
    else fuse_edit(con, g, map, edit_area(g, *area));
  }
}

void Mach5Module::block_menu(int block) {
  console::Console& con = c_.console;
  const Geometry g = geometry(type());
  const FuseBits map = fuses(c_.buffer);
  std::vector<std::pair<const char*, AreaKind>> items;
  if (g.with_matrix()) items.push_back({"Edit Maxtrix fuses ", AreaKind::Matrix});
  items.push_back({"Edit main array fuses", AreaKind::Array});
  items.push_back({"Edit macrocell L-fuses", AreaKind::Macrocell});
  items.push_back({"Edit block L-fuses", AreaKind::BlockLFuse});
  for (;;) {
    char title[48];
    std::snprintf(title, sizeof title, " Edit Segement %d %c block fuse ", block / 4, 'A' + block % 4);
    con.clscrn(9, 40, 23, 79);
    con.drawbox(9, 40, 23, 79, 0, title);
    con.put_color(10, 41, 22, 78, kScreen);
    for (std::size_t i = 0; i < items.size(); ++i)
      con.attrib(11 + int(i), 41, "<" + std::to_string(i + 1) + "> " + items[i].first, kScreen);
    con.attrib(11 + int(items.size()), 41, "<Q> back to edit manu", kScreen);
    con.attrib(22, 41, g.with_matrix() ? "SELECT NUMBER <1,2,3,4,Q>? " : "SELECT NUMBER <1,2,3,Q>? ", kScreen);
    int choice = -1;
    while (choice < 0) {
      con.locate(22, 67);
      const std::uint16_t key = std::uint16_t(std::toupper(con.getkey() & 0xFF));
      if (leaves(key)) return;
      if (key >= '1' && key < '1' + int(items.size())) choice = key - '1';
    }
    fuse_edit(con, g, map, edit_area(g, items[std::size_t(choice)].second, block));
  }
}

void Mach5Module::show_rows(const FuseBits& map) {
  console::Console& con = c_.console;
  const Geometry g = geometry(type());
  const auto print = [&](const std::string& text) {
    con.attrib(23, 0, text, kScreen);
    con.scrollup(0, 0, 23, 79);
    con.waitms(20);
  };
  const auto escaped = [&] {
    if (!con.kb_hit()) return false;
    return con.getkey() == 0x1B;
  };
  bool stopped = false;
  for (const FuseRow& r : fuse_rows(g, RowForm::Display)) {
    char number[16];
    std::snprintf(number, sizeof number, "L%05lu ", static_cast<unsigned long>(r.first));
    std::string text = number;
    for (int k = 0; k < r.count; ++k) text += map.get(r.first + std::uint32_t(k)) ? '1' : '0';
    print(text + "*");
    if (r.pause_after && escaped()) {
      stopped = true;
      break;
    }
  }
  if (!stopped) {
    const std::string field = electrical_field(g, map);
    for (std::size_t at = 0; at < field.size();) {
      const std::size_t end = field.find('\n', at);
      print(field.substr(at, end == std::string::npos ? std::string::npos : end - at));
      at = end == std::string::npos ? field.size() : end + 1;
    }
  }
  con.attrib(24, 0, kPressAnyKey, kScreen);
  con.getkey();
}

void Mach5Module::display_buffer() {
  console::Console& con = c_.console;
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, kScreen);
  con.attrib(24, 0, "Press <ESC> to terminate display", kScreen);
  con.attrib(22, 0, "Display buffer content by JEDEC format", kScreen);
  con.waitms(500);
  show_rows(fuses(c_.buffer));
}

void Mach5Module::display_device() {
  console::Console& con = c_.console;
  con.clscrn(0, 0, 24, 79);
  con.put_color(0, 0, 24, 79, kScreen);
  con.attrib(24, 0, "Press <ESC> to terminate display", kScreen);
  con.attrib(22, 0, "Display device content by JEDEC format", kScreen);
  ops_.select(type());
  const FuseBits work = fuses(c_.work);
  if (ops_.readop(work) == kIdError) {
    con.attrib(23, 0, "ID error & can't display device content !", kScreen);
    con.attrib(24, 0, kPressAnyKey, kScreen);
    con.errbeep();
    con.getkey();
    return;
  }
  show_rows(work);
}

}  // namespace mach5
