#include "pld_gang/profile.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::palce16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("palce16v8-pld");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. AMD"}));
  return p;
}

}  // namespace programs::palce16v8_pld
