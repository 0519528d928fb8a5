#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::upd75p_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd75p-mcu");
  compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6DT7UPA");
  // Loop verify acts only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  p.menu.keys.push_back({'O', MenuAction::LoopVerify, service});
  shell::allocation_lines(p, {"64K bytes"});
  p.zone_panel = shell::panel_p({.jp3_notes = true});
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::upd75p_mcu
