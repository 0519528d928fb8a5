#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.screen_profile = console::page0_preset();
  p.screen_profile->getkey = console::GetkeyForm::KbHitZero;
  p.screen_profile->errbeep_pause_ms = 20;
  return p;
}

}  // namespace programs::cy7c27x_prom
