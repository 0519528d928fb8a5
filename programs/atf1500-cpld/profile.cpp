#include "atf1500_family/family.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  return p;
}

}  // namespace programs::atf1500_cpld
