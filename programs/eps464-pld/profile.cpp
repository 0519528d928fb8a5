#include "eps464_family/family.hpp"

namespace programs::eps464_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = eps464_family::eps464_profile();
  return p;
}

}  // namespace programs::eps464_pld
