#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd4074418_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074418-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  p.zone_panel = shell::panel_g("       Check Sum  : ", false);
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, true);
  p.zone_editor->title = " TARGET ZONE : ";
  p.zone_editor->prompt_mono = 0x07;
  p.zone_editor->prompt_colour = 0x3F;
  return p;
}

}  // namespace programs::hd4074418_mcu
