#include "lsi_family/family.hpp"
#include "shell/adaptor_display.hpp"

namespace programs::lsi2000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi2000-cpld");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ");
  return p;
}

}  // namespace programs::lsi2000_cpld
