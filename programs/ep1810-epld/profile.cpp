#include "epld_family/family.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::ep1810_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1810-epld");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. TI", "1. ALTERA", "2. INTEL"}));
  return p;
}

}  // namespace programs::ep1810_epld
