#include "cy7c330_family/family.hpp"

namespace programs::cy7c330_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c330_family::cy7c330_profile();
  return p;
}

}  // namespace programs::cy7c330_pld
