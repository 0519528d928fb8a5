#include "lsi_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"

namespace programs::lsi3000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi3000-cpld");
  p.buffer_plan = shell::fixed_plan(35840, 35840, shell::BlankFill::FuseIntact);
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ", 0xCF, 0xF0);
  return p;
}

}  // namespace programs::lsi3000_cpld
