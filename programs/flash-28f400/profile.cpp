#include "flash_family/profile.hpp"
#include "flash/port_profile.hpp"
#include "shell/banner.hpp"

namespace programs::flash_28f400 {

shell::ProgramProfile profile() {
  using namespace shell;
  const auto lock_bits = [](const MenuState& m) { return m.device_switch; };
  ProgramProfile p = flash_family::flash_profile(
      "flash-28f400", {{18, "Q. Quit            L. Program lockbit", lock_bits, "Q. Quit"}, "IJLU", "124C6D7MTUSEIJL"});
  p.menu.x_prefix = XPrefix::InternalMenu;
  p.menu.redraw_after_internal_menu = true;
  p.port = flash::flash28f400_port();
  for (const char* drive : {"G:\\BUFF.TMP", "H:\\BUFF.TMP", "I:\\BUFF.TMP", "J:\\BUFF.TMP"})
    p.disk_buffer->names.push_back(drive);
  p.screen.banner = adaptor_banner(tesmark_fifth(), "ADAPTOR: {prefix}-{name:20} {version:8}\n");
  p.zone_editor = shell::below_buffer_zone_editor(7);
  p.zone_editor->rounding = shell::ZoneRounding::Even16Bit;
  return p;
}

}  // namespace programs::flash_28f400
