#include "lsi_family/family.hpp"

namespace programs::lsi3000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi3000-cpld");
  return p;
}

}  // namespace programs::lsi3000_cpld
