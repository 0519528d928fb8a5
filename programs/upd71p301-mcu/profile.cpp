#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::upd71p301_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_mcu_profile("upd71p301-mcu");
  shell::small_mcu_menu(p.menu);
  shell::allocation_lines(p, {});
  shell::use_menus(p.selection, shell::selection_menus(std::nullopt, shell::hex_key_type_form_at_11()));
  p.selection.status = shell::status_rows(2, {{0, 40, "*Mfr.: NEC"},
                                              {0, 60, "*BLANK BIT: {blank}"},
                                              {1, 40, "*TYPE: {type}"},
                                              {2, 40, "*VPP : {vpp}"},
                                              {2, 60, "*VCP : {vcp}"}});
  return p;
}

}  // namespace programs::upd71p301_mcu
