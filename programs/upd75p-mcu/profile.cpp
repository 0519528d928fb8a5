#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/file_screens.hpp"

namespace programs::upd75p_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd75p-mcu");
  compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6DT7UPA");
  // Loop verify acts only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  p.menu.keys.push_back({'O', MenuAction::LoopVerify, service});
  shell::allocation_lines(p, {"64K bytes"});
  shell::memory_file_screens(p, 5);
  p.load_screen->result_format = "%06lX";
  return p;
}

}  // namespace programs::upd75p_mcu
