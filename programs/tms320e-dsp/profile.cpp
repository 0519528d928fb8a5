#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "scatter/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tms320e_dsp {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("tms320e-dsp");
  MainMenu& m = p.menu;
  compare_zone_menu(m, "2. Load BIN or HEX file to buffer", "124C6D7U");
  m.lines.push_back({17, "L. Program protect bit"});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  shell::allocation_lines(p, {"64K bytes"});
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::BrowserForm{};
  p.history = console::HistoryScreenForm{};
  p.port = scatter::tms320e_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  shell::memory_file_screens(p, 5);
  p.screen.banner = adaptor_banner(nec_at_four(pw610({})), kTypeAdaptorLine);
  use_menus(p.selection, selection_menus(one_column_maker_form(), noted_hex_type_form()));
  p.selection.status = vpp_status_layout({status_prompt("   Please use Adaptor -{adaptor}       ")});
  // The PLCC adaptor of the Pellam Works edition.
  p.selection.adaptor_renames.push_back({2, "TMS320E", "PLCC-320"});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tms320e_dsp
