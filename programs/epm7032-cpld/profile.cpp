#include "max7000_family/family.hpp"
#include "max7000/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/status_zone.hpp"

namespace programs::epm7032_cpld {

// The heading turns 4Fh while the engineering mode is on.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = max7000_family::max7000_profile("epm7032-cpld");
  p.screen.heading_colour_in_service = 0x4F;
  p.port = max7000::epm7032_port();
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  p.screen.banner = shell::chosen_pairs_banner(shell::pc_based_and_tm900(false), "ADAPTOR: -{name} {version}\n");
  p.selection.status = shell::pof_status_layout("V3.10", " Please use Adaptor -{adaptor}");
  return p;
}

}  // namespace programs::epm7032_cpld
