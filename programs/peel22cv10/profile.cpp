#include "peel_family/family.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::peel22cv10 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = peel_family::peel_profile("peel22cv10");
  p.screen.banner = shell::fixed_banner("ADAPTOR: -PEEL22CV10   V3.15\n");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -PEEL22CV10     ");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. ICT,AMI,GOULD", "1. PHILIPS", "2. NS"},
                                                           shell::decimal_key_type_form(), "   Mfr. SELECT   "));
  return p;
}

}  // namespace programs::peel22cv10
