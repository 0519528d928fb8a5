#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::upd78p_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd78p-mcu");
  MainMenu& m = p.menu;
  compare_zone_menu(m, "2. Load BIN file to buffer", "124C6DT7U");
  // Loop read and loop verify act only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  m.keys.push_back({'L', MenuAction::LoopRead, service});
  m.keys.push_back({'O', MenuAction::LoopVerify, service});
  shell::allocation_lines(p, {"64K bytes"});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(6);
  return p;
}

}  // namespace programs::upd78p_mcu
