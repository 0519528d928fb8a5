#include "scatter/h8.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "scatter/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::h8_otp_mcu {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = full_window_form(4, 23, " TYPE SELECT : ", 10, 22);
  type.format = row_format(RowLabel::Decimal, 2, '0', ".", " ");
  type.layout = column_layout(5, 16, {1, 30, 60});
  type.refused_rows = {17, 18, 19, 21, 29};
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("h8-otp-mcu");
  MainMenu& m = p.menu;
  small_mcu_menu(m);
  const MenuCondition flash = [](const MenuState& s) { return (s.type_class & h8::kFlashClass) != 0; };
  const MenuCondition security = [](const MenuState& s) { return (s.type_class & h8::kSecurityClass) != 0; };
  for (MenuLine& line : m.lines)
    if (line.text == "C. Compare") {
      line.text = "C. Compare         E. Erase";
      line.when = flash;
      line.otherwise = "C. Compare";
    }
  m.lines.push_back({16, "S. Security", security});
  m.keys.push_back({'S', MenuAction::Security, security});
  m.keys.push_back({'E', MenuAction::Erase, flash});
  m.redraw_after = "1246CD7T";
  shell::allocation_lines(p, {});
  p.dos_shell = console::DosShellOptions{.start = console::ShellStart::ThroughInterpreter};
  p.io_menu = console::stored_table_io_menu();
  p.browser = console::text_1200_browser();
  p.history = console::HistoryScreenForm{.header = console::kShortHistoryHeader, .digits = 4, .wide_digits = 5};
  p.port = scatter::h8_otp_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(131072);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.screen_profile = console::bios_loop_preset();
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  p.save_screen->wide_texts = console::plain_texts("%05lX", 5);  // the types above 64 KB
  use_menus(p.selection, menus());
  p.selection.status = blank_bit_status_layout("*Mfr.:HITACHI", nullptr, adaptor_pair_line(10, "{adaptor}   V3.25"),
                                               "   Please use Adaptor -{adaptor} ");
  p.zone_panel = shell::panel_g("       Check  Sum : ", true);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::h8_otp_mcu
