#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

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
  shell::memory_file_screens(p, 5);
  return p;
}

}  // namespace programs::upd78p_mcu
