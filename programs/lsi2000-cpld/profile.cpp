#include "lsi_family/family.hpp"

namespace programs::lsi2000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi2000-cpld");
  return p;
}

}  // namespace programs::lsi2000_cpld
