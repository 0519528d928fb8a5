#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"

namespace programs::tms320e_dsp {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("tms320e-dsp");
  MainMenu& m = p.menu;
  compare_zone_menu(m, "2. Load BIN or HEX file to buffer", "124C6D7U");
  m.lines.push_back({17, "L. Program protect bit"});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  shell::allocation_lines(p, {"64K bytes"});
  p.screen.banner = adaptor_banner(nec_at_four(pw610({})), kTypeAdaptorLine);
  use_menus(p.selection, selection_menus(one_column_maker_form(), noted_hex_type_form()));
  p.selection.status = vpp_status_layout({status_prompt("   Please use Adaptor -{adaptor}       ")});
  // The PLCC adaptor of the Pellam Works edition.
  p.selection.adaptor_renames.push_back({2, "TMS320E", "PLCC-320"});
  return p;
}

}  // namespace programs::tms320e_dsp
