#include "plsi_family/family.hpp"

namespace programs::plsi_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = plsi_family::plsi_profile();
  return p;
}

}  // namespace programs::plsi_cpld
