#include "cy7c27x_family/family.hpp"
#include "shell/program_profile.hpp"

namespace programs::cy7c27x_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = cy7c27x_family::profile();
  shell::allocation_lines(p, {"64K Bytes"});
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  return p;
}

}  // namespace programs::cy7c27x_prom
