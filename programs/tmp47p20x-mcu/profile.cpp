#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  use_menus(p.selection, selection_menus(std::nullopt, spaced_hex_type_form(KeyNumbers::Decimal)));
  p.selection.status =
      blank_bit_status_layout("*Mfr.:TOSHIBA", "*PGMSPEED: INTL", adaptor_pair_line(10, "{adaptor}   V3.00"),
                              "   Please use Adaptor -{adaptor}       ");
  return p;
}

}  // namespace programs::tmp47p20x_mcu
