#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "upd78p/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::upd78p_mcu {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  PairStyle s = nec_at_four({});
  s.universal = "Universal Programmer\n";
  return adaptor_banner(s, kTypeAdaptorLine);
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 23, "   TYPE SELECT : ", 10, 22);
  type.format = with_note(row_format(RowLabel::Hex, 1, ' ', ". "), "  ");
  type.layout = broken_layout({{0, 11, 2}, {10, 11, 27}, {20, 11, 53}});
  type.prompt = {22, 4, kSelectNumber};
  type.field_first = 20;
  type.field_last = 23;
  return selection_menus(one_column_maker_form(), single_key_form(type, KeyNumbers::Hex));
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd78p-mcu");
  MainMenu& m = p.menu;
  compare_zone_menu(m, "2. Load BIN file to buffer", "124C6DT7U");
  // Loop read and loop verify act only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  m.keys.push_back({'L', MenuAction::LoopRead, service});
  m.keys.push_back({'O', MenuAction::LoopVerify, service});
  shell::allocation_lines(p, {"64K bytes"});
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::BrowserForm{};
  p.history = console::HistoryScreenForm{};
  p.port = upd78p::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536);
  p.buffer_plan->failure_message = "\nmemory size not enough for 64 K bytes allocation\n";
  p.buffer_plan->failure_wait_ms = 500;
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  shell::memory_file_screens(p, 5);
  p.screen.banner = banner();
  use_menus(p.selection, menus());
  p.selection.status =
      vpp_status_layout({{2, 9, "-{adaptor}     V3.20"}, status_prompt(" Please use Adaptor -{adaptor:14} ")});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(6);
  return p;
}

}  // namespace programs::upd78p_mcu
