#include "plsi_family/family.hpp"
#include "plsi/port_profile.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  p.port = plsi::port_profile();
  return p;
}

}  // namespace programs::plsi_cpld
