#include "pld_gang/profile.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. NS", "2. AMD"}));
  return p;
}

}  // namespace programs::gal22v10_pld
