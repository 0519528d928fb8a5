#include "epx_family/family.hpp"
#include "epx/port_profile.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  p.port = epx::port_profile();
  return p;
}

}  // namespace programs::epx780_cpld
