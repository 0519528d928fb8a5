#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tms320e_dsp {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("tms320e-dsp");
  MainMenu& m = p.menu;
  compare_zone_menu(m, "2. Load BIN or HEX file to buffer", "124C6D7U");
  m.lines.push_back({17, "L. Program protect bit"});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  shell::allocation_lines(p, {"64K bytes"});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tms320e_dsp
