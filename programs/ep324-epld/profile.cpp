#include "epld_family/family.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::ep324_epld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep324-epld");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. INTEL", "1. ALTERA"}));
  return p;
}

}  // namespace programs::ep324_epld
