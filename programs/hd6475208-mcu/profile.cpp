#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "scatter/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hd6475208_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("hd6475208-mcu");
  shell::small_mcu_menu(p.menu);
  shell::card_table_mcu_forms(p);
  p.port = scatter::hd6475208_port();
  shell::use_menus(p.selection,
                   shell::selection_menus(std::nullopt, shell::spaced_hex_type_form(shell::KeyNumbers::Decimal)));
  p.selection.status = shell::blank_bit_status_layout("*Mfr.:HITACHI", "*PGMSPEED: INTL",
                                                      shell::adaptor_pair_line(8, " -{adaptor}   V3.04", 8),
                                                      "    Please use Adaptor -{adaptor}      ");
  p.zone_panel = shell::panel_g("       Check Sum  : ", false);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::hd6475208_mcu
