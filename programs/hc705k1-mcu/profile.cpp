#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hc705k1/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705k1_mcu {
namespace {

// E is the K1 types' (the menu's type class is the type number).
bool k1_type(const shell::MenuState& s) { return s.type_class <= 1; }

}  // namespace

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  AdaptorLineForm l = adaptor_line_form(2, 0, "ADAPTOR: -68HC705J1A/J1A-S V{version}\n");
  l.by_key = {{0, 1, "ADAPTOR: -68HC705K1/K1-S   V{version}\n"}};
  o.line = l;
  o.line_at_redraw = o.line_after_type = true;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(right_window_form(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
  type.format = hex_dot_rows();
  type.first_rows = {"0.MC68HC705K1S(WINDOW)"};
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705k1-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select    A. Auto(B&P)"},
      {12, "B. Blank check    R. Read"},
      {14, "P. Program        V. Verify"},
      {15, "G. Mask Option Register"},
      {16, "E. Program Personality Eprom code", k1_type, "                                 "},
      {17, "C. Compare & display error"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCPRTVQ");
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'E', MenuAction::DeviceCommand, k1_type});
  m.redraw_after = "12467CEAT";
  shell::allocation_lines(p, {"16K Bytes"});
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser(0x11);
  p.browser->drive_message = "Reading diskette now ... ";
  p.history = console::low16_history();
  p.port = hc705k1::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 0, shell::BlankFill::Zero);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 16K BYTES\n", 500, 4, 0);
  p.buffer_tools->editor.lf_leaves = true;
  shell::zone_mcu_file_screens(p, console::paren_texts());
  p.selection.adaptor = adaptor_display();
  use_menus(p.selection, menus());
  p.selection.status = row_zero_layout({{0, 41, "Mfr.: {maker}"}, {0, 56, " TYPE: {type}"}});
  shell::PanelFormD panel = shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT...");
  panel.hook = true;
  p.zone_panel = shell::panel_d(panel);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::AbsentAddresses);
  return p;
}

}  // namespace programs::hc705k1_mcu
