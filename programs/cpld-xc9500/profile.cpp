#include "xc9500_family/family.hpp"

namespace programs::cpld_xc9500 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = xc9500_family::xc9500_profile();
  return p;
}

}  // namespace programs::cpld_xc9500
