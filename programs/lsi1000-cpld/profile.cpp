#include "lsi_family/family.hpp"

namespace programs::lsi1000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi1000-cpld");
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  return p;
}

}  // namespace programs::lsi1000_cpld
