#include "mapl_family/family.hpp"

namespace programs::mapl_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = mapl_family::mapl_profile();
  return p;
}

}  // namespace programs::mapl_pld
