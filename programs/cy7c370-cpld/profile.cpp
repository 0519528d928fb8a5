#include "cy7c370_family/family.hpp"
#include "cy7c370/port_profile.hpp"

namespace programs::cy7c370_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c370_family::cy7c370_profile();
  p.port = cy7c370::port_profile();
  return p;
}

}  // namespace programs::cy7c370_cpld
