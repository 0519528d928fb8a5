#include "cy7c330_family/family.hpp"
#include "cy7c330/port_profile.hpp"

namespace programs::cy7c330_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c330_family::cy7c330_profile();
  p.port = cy7c330::port_profile();
  return p;
}

}  // namespace programs::cy7c330_pld
