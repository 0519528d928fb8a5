#include "xc9500_family/family.hpp"
#include "xc9500/port_profile.hpp"

namespace programs::cpld_xc9500 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc9500_family::xc9500_profile();
  p.port = xc9500::port_profile();
  return p;
}

}  // namespace programs::cpld_xc9500
