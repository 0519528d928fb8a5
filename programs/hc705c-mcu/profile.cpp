#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

#include "type_lines.hpp"
#include "hc705c/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705c_mcu {

// The menu's type class is the type number.
bool securable(const shell::MenuState& s) { return s.type_class == 0 || s.type_class >= 4; }
bool erasable(const shell::MenuState& s) { return s.type_class == 3; }

// The C9A and C12A are not secured by their auto sequence: their line says so.
std::string auto_tail(const shell::MenuState& s) {
  if (erasable(s)) return "E&P)  ";
  const bool secures = s.type_class == 0 || s.type_class == 4 || s.type_class == 5;
  return secures ? "B&P&S)" : "B&P)  ";
}

std::string extra_line(const shell::MenuState& s) {
  return erasable(s) ? "E. Erase " : securable(s) ? "S. Secure" : "         ";
}

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705c-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "R. Read          V. Verify"},
      {14, "D. Display       C. Compare & display error"},
      {16, "Q. Quit"},
      {19, kMenuRule},
  });
  // The lines of the type, chosen again at every redraw.
  for (const std::string tail : {"B&P&S)", "B&P)  ", "E&P)  "})
    m.lines.push_back({15, "P. Program       A. Auto(" + tail, [tail](const MenuState& s) { return auto_tail(s) == tail; }});
  for (const std::string extra : {"S. Secure", "E. Erase "})
    m.lines.push_back({18, extra, [extra](const MenuState& s) { return extra_line(s) == extra; }});
  m.keys = common_keys("1234567ABCDEPRSTVQ");
  for (MenuKey& k : m.keys) {
    if (k.key == 'S') k.when = securable;
    if (k.key == 'E') k.when = erasable;
  }
  m.redraw_after = "12467CD";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter ");
  p.browser->full_warning_row = 2;
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  p.port = hc705c::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.buffer_plan = shell::fixed_plan(65536, 16384);
  p.screen_profile = console::style2_double_preset();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 64 K BYTES\n", 500, 4, 0);
  p.buffer_tools->prompt.odd_digits = "\nSyntax error.";
  shell::two_type_mcu_file_screens(p);
  use_menus(p.selection, selection_menus(std::nullopt, single_key_form(hex_dot_type_form(10), KeyNumbers::Hex)));
  p.selection.status = status_rows(1, {{0, 40, "*Mfr.: MOTOROLA"}, {1, 40, "*TYPE: {type}"}, {0, 67, "*Vpp:{vpp}"}});
  p.zone_panel =
      shell::panel_d({.top = 2, .title_row = 2, .device_start = shell::kFixedDeviceStart, .counter = "%05lX"});
  return p;
}

}  // namespace programs::hc705c_mcu
