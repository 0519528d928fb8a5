#include "atf22v10_family/family.hpp"
#include "atf22v10/port_profile.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  p.port = atf22v10::port_profile();
  return p;
}

}  // namespace programs::atf22v10_pld
