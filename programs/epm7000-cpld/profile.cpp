#include "max7000_family/family.hpp"
#include "max7000/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/status_zone.hpp"

namespace programs::epm7000_cpld {

// J (PROG ID.) joins the engineering-mode keys.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = max7000_family::max7000_profile("epm7000-cpld");
  p.menu.keys.push_back({'J', shell::MenuAction::DeviceCommand, [](const shell::MenuState& st) { return st.service_flag; }});
  p.port = max7000::epm7000_port();
  p.buffer_plan = shell::fixed_plan(8192, 8192);
  p.screen.banner = shell::chosen_pairs_banner(shell::pc_based_and_tm900(true), "ADAPTOR: -{name} {version}\n");
  p.selection.status = shell::pof_status_layout("V3.16", " Please use Adaptor -{adaptor}       ");
  return p;
}

}  // namespace programs::epm7000_cpld
