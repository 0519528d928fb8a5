#include "eps464_family/family.hpp"
#include "eps464/port_profile.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  p.port = eps464::port_profile();
  return p;
}

}  // namespace programs::eps464_pld
