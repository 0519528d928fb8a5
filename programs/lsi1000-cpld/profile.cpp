#include "lsi_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/adaptor_display.hpp"

namespace programs::lsi1000_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = lsi_family::lsi_profile("lsi1000-cpld");
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ");
  return p;
}

}  // namespace programs::lsi1000_cpld
