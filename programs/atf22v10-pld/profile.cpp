#include "atf22v10_family/family.hpp"

namespace programs::atf22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf22v10_family::atf22v10_profile();
  return p;
}

}  // namespace programs::atf22v10_pld
