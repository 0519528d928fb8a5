#include "mach/internal_menu.hpp"

namespace mach {

void internal_use_menu(console::Console& con, bool& id_check, std::string_view id_line,
                       const std::function<void()>& display_id) {
  auto flag = [&] { con.attrib(12, 55, id_check ? " Enable" : "Disable", id_check ? 0x3F : 0x4F); };
  con.window(11, 40, 23, 79);
  con.drawbox(11, 40, 23, 79, 0, " Internal Use: ");
  con.put_color(12, 41, 22, 78, 0x3F);
  con.attrib(12, 41, "<1> ID check: ", 0x3F);
  con.attrib(13, 41, id_line, 0x3F);
  flag();
  for (;;) {
    con.clear_area(22, 41, 22, 78);
    con.attrib(22, 41, "SELECT NUMBER <1,2>? ", 0x3F);
    con.locate(22, 62);
    const std::uint16_t key = std::uint16_t(con.getkey() & 0xFF);
    if (key == '\r' || key == '\n' || key == 0x1B || key == 'q' || key == 'Q') break;
    if (key == '1') {
      id_check = !id_check;
      flag();
    } else if (key == '2') {
      con.clear_area(15, 41, 21, 78);
      display_id();
    }
  }
  con.clscrn(11, 40, 23, 79);
}

}  // namespace mach
