#include "pld_gang/profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal16v8-pld");
  p.screen.banner = shell::fixed_banner("ADAPTOR: -GAL16V8  V3.37\n");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. SGS-THOMSON", "2. NS", "3. VLSI"}));
  return p;
}

}  // namespace programs::gal16v8_pld
