#include "peel_family/family.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::peel18cv8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel18cv8");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. ICT,AMI,GOULD", "1. HYUNDAI"},
                                                           shell::decimal_key_type_form(), "   Mfr. SELECT   "));
  return p;
}

}  // namespace programs::peel18cv8
