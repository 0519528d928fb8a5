#include "atf1500_family/family.hpp"
#include "atf1500/port_profile.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  p.port = atf1500::port_profile();
  return p;
}

}  // namespace programs::atf1500_cpld
