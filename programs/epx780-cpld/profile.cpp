#include "epx_family/family.hpp"

namespace programs::epx780_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epx_family::epx_profile();
  return p;
}

}  // namespace programs::epx780_cpld
