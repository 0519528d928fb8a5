#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::cdp18u42_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("cdp18u42-prom");
  shell::compare_zone_menu(p.menu, "2. Load BIN file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"256 bytes"});
  p.screen.banner = shell::adaptor_banner(shell::pw610(shell::tesmark_fifth()), shell::kTypeAdaptorLine);
  shell::use_menus(p.selection, shell::selection_menus(shell::one_column_maker_form(), shell::noted_hex_type_form()));
  p.selection.status = shell::vpp_status_layout({shell::status_prompt("   Please use Adaptor -{adaptor}      ")});
  return p;
}

}  // namespace programs::cdp18u42_prom
