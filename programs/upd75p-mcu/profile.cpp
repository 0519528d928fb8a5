#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "upd75p/port_profile.hpp"
#include "upd75p/types.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::upd75p_mcu {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(10, 24, "   TYPE SELECT : ", 10, 23);
  type.format = with_note(row_format(RowLabel::Decimal, 2, '0', ". "), " ");
  type.layout = column_layout(11, 11, {1, 27, 53});
  type.footer.row = 22;      // below the eleventh list row (row 21)
  type.refused_rows = {24};  // the placeholder row of twelve blanks
  type.refused_rows_numbered = true;
  return selection_menus(one_column_maker_form(), type);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd75p-mcu");
  compare_zone_menu(p.menu, "2. Load BIN or HEX file to buffer", "124C6DT7UPA");
  // Loop verify acts only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  p.menu.keys.push_back({'O', MenuAction::LoopVerify, service});
  shell::allocation_lines(p, {"64K bytes"});
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::wide_browser();
  p.history = console::HistoryScreenForm{};
  p.port = upd75p::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(upd75p::kBufferLength);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.screen_profile = console::direct_video_bios_test_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  shell::memory_file_screens(p, 5);
  p.load_screen->result_format = "%06lX";
  p.screen.banner = adaptor_banner(pw610(tesmark_fifth()), kTypeAdaptorLine);
  use_menus(p.selection, menus());
  p.selection.status =
      vpp_status_layout({{2, 10, "{adaptor}   V3.25"}, status_prompt("    Please use Adaptor -{adaptor} ")});
  p.zone_panel = shell::panel_p({.jp3_notes = true});
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::upd75p_mcu
