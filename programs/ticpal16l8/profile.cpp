#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::ticpal16l8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("ticpal16l8");
  p.menu = shell::fuse_link_menu();
  p.screen.banner = shell::adaptor_banner(shell::pw610(shell::tesmark_fifth()), shell::kTypeAdaptorLine);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. TI"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace programs::ticpal16l8
