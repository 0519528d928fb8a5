#include "eps464_family/family.hpp"
#include "eps464/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/status_zone.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.port = eps464::port_profile();
  p.selection.status = shell::pof_status_layout("V3.07", " Please use Adaptor -{adaptor}");
  return p;
}

}  // namespace programs::eps464_pld
