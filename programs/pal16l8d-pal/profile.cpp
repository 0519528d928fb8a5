#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::pal16l8d_pal {

// The JEDEC PLD menu without erase or maker choice.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("pal16l8d-pal");
  p.menu = shell::fuse_link_menu(true);
  p.screen.banner = shell::fixed_banner("ADAPTOR: -{name}  {version}\n");
  p.selection.adaptor = shell::adaptor_reminder("    Please use Adaptor -{name}     ", 0xCF, 0xF0);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. NS "}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace programs::pal16l8d_pal
