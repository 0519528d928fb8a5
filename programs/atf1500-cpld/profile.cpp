#include "atf1500_family/family.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  using namespace shell;
  use_menus(p.selection, selection_menus(hex_dot_maker_form(), decimal_key_type_form()));
  p.selection.status =
      with_status_line(maker_type_layout("* Mfr.: {maker}", "* Type: {type}"), {2, 8, "-{adaptor}   {version}"});
  return p;
}

}  // namespace programs::atf1500_cpld
