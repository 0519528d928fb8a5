#include "eprom_gang_family/profile.hpp"
#include "mcs51/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_87c51_mcu {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm maker = formatted_maker_form();
  maker.layout = one_column_layout(12, 41);
  SelectionMenuForm type = single_key_form(right_window_form(10, " TYPE SELECT : ", 45), KeyNumbers::Extended);
  type.format = hex_dot_rows();
  // Columns of eight, 19 apart; a third column 19 on would run past the frame, so the types
  // from G on sit at column 70, clear of the second column's short names beside them.
  type.layout = broken_layout({{0, 13, 41}, {8, 13, 60}, {16, 13, 70}});
  return selection_menus(maker, type);
}

}  // namespace

// The small frame of the four-socket programs; the lines of L, O and E follow the type
// and are written by the type set-up (rows 16 and 17).
shell::ProgramProfile profile() {
  using namespace shell;
  eprom_gang_family::FourSocketMenu menu{{{15, "C. Compare         Z. Target zone"}}, "1234567TMBDPARVCZQ", "12467CDET", false};
  menu.buffer_structures = false;
  ProgramProfile p = eprom_gang_family::four_socket_profile("87c51-mcu", menu);
  MainMenu& m = p.menu;
  for (const std::uint16_t key : {'L', 'E', 'O'}) m.keys.push_back({key, MenuAction::DeviceCommand, {}});
  m.echo = EchoRule::LettersDigits;
  m.prompt_form = PromptForm::TwoCells;
  m.x_prefix = XPrefix::SignatureRead;
  shell::allocation_lines(p, {"64K Bytes"}, 21);
  p.dos_shell = console::terse_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.browser->line = console::BrowserForm::Line::Mcs51;
  p.history = console::rows_history();
  p.port = mcs51::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.settings->shared_needs_program = true;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 0, shell::BlankFill::Zero);
  p.screen_profile = console::page0_kbhit_preset();
  shell::mcs51_file_screens(p);
  use_menus(p.selection, menus());
  p.selection.status = row_zero_layout({{0, 40, "* Mfr.: {maker}"}, {0, 59, "* Type: {type}"}});
  p.zone_panel = shell::panel_e();
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_87c51_mcu
