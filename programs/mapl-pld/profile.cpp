#include "mapl_family/family.hpp"
#include "mapl/port_profile.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  p.port = mapl::port_profile();
  return p;
}

}  // namespace programs::mapl_pld
