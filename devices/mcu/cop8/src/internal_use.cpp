#include "cop8/internal_use.hpp"

#include <cstdint>

namespace cop8 {
namespace {

constexpr std::uint8_t kWindowAttr = 0x3F, kBlinkAttr = 0xBF, kOffAttr = 0x4F;

}  // namespace

void internal_manu(console::Console& con, const InternalUse& menu) {
  auto state = [&] {
    const bool on = menu.id_check();
    con.attrib(12, 55, on ? " Enable" : "Disable", on ? kWindowAttr : kOffAttr);
  };
  con.window(11, 40, 23, 79);
  con.drawbox(11, 40, 23, 79, 0, " Internal Use: ");
  con.clear_area(12, 41, 22, 78);
  con.put_color(12, 41, 22, 78, kWindowAttr);
  con.attrib(12, 41, "<1> ID check: ", kWindowAttr);
  con.attrib(13, 41, menu.display_label, kWindowAttr);
  state();
  for (;;) {
    con.clear_area(22, 41, 22, 78);
    con.attrib(22, 41, "SELECT NUMBER <1,2>? ", kWindowAttr);
    con.locate(22, 62);
    const std::uint16_t key = std::uint16_t(con.getkey() & 0xFF);
    if (key == '\r' || key == '\n' || key == 0x1B || key == 'q' || key == 'Q') break;
    if (key == '1') {
      con.clear_area(15, 41, 21, 78);
      con.attrib(15, 41, "Change ID now ...", kWindowAttr);
      menu.set_id_check(!menu.id_check());
      con.attrib(16, 41, "Change ID ok! ...", kWindowAttr);
      state();
      con.machine().stdout_put('\a');
    } else if (key == '2') {
      con.clear_area(15, 41, 21, 78);
      con.attrib(15, 41, "Reading ID now ...", kBlinkAttr);
      menu.display_id();
      con.attrib(15, 41, "Reading ID now ...", kWindowAttr);
      con.machine().stdout_put('\a');
    }
  }
  con.clscrn(11, 40, 23, 79);
}

}  // namespace cop8
