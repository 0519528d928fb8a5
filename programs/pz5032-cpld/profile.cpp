#include "pz_family/family.hpp"

namespace programs::pz5032_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pz_family::pz_profile();
  return p;
}

}  // namespace programs::pz5032_cpld
