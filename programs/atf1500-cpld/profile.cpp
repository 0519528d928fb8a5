#include "atf1500_family/family.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::atf1500_cpld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = atf1500_family::atf1500_profile();
  shell::use_menus(p.selection, shell::selection_menus(shell::hex_dot_maker_form(), shell::decimal_key_type_form()));
  p.selection.status = shell::with_status_line(shell::maker_type_layout("* Mfr.: {maker}", "* Type: {type}"),
                                               {2, 8, "-{adaptor}   {version}"});
  return p;
}

}  // namespace programs::atf1500_cpld
