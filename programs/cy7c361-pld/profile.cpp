#include "cy7c361_family/family.hpp"
#include "cy7c361/port_profile.hpp"

namespace programs::cy7c361_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c361_family::cy7c361_profile();
  p.port = cy7c361::port_profile();
  return p;
}

}  // namespace programs::cy7c361_pld
