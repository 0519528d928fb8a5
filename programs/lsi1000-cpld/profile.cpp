#include "lsi_family/family.hpp"

namespace programs::lsi1000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi1000-cpld");
  return p;
}

}  // namespace programs::lsi1000_cpld
