#include "max5000_family/family.hpp"
#include "max5000/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/status_zone.hpp"

namespace programs::max5000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = max5000_family::max5000_profile();
  p.port = max5000::port_profile();
  p.selection.status = shell::pof_status_layout("V3.37", " Please use Adaptor -{adaptor}");
  return p;
}

}  // namespace programs::max5000_cpld
