#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hmcs400/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd4074418_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd4074418-mcu");
  shell::small_mcu_menu(p.menu);
  shell::card_table_mcu_forms(p);
  p.port = hmcs400::port_profile();
  shell::use_menus(p.selection,
                   shell::selection_menus(std::nullopt, shell::spaced_hex_type_form(shell::KeyNumbers::Decimal)));
  p.selection.status = shell::hitachi_status_layout(shell::adaptor_pair_line(8, " -{adaptor}   V3.04", 8),
                                                    "    Please use Adaptor -{adaptor}        ");
  p.zone_panel = shell::panel_g("       Check Sum  : ", false);
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, true);
  p.zone_editor->title = " TARGET ZONE : ";
  p.zone_editor->prompt_mono = 0x07;
  p.zone_editor->prompt_colour = 0x3F;
  return p;
}

}  // namespace programs::hd4074418_mcu
