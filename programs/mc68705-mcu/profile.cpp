#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "mc68705/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mc68705_mcu {
namespace {

// V and S are the 68HC705 types' (the menu's type class is the type number).
bool hc705_type(const shell::MenuState& s) { return s.type_class > 5; }

}  // namespace

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(right_window_form(10, " TYPE SELECT : ", 45), KeyNumbers::Hex);
  type.format = hex_dot_rows();
  type.layout = broken_layout({{0, 13, 41}, {6, 13, 57}});
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("mc68705-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program & Verify"},
      {14, "A. Auto(B&P)"},
      {15, "V. Verify         S. Secure", hc705_type, ""},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABPTVSQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'V' || k.key == 'S') k.when = hc705_type;
  m.redraw_after = "12467";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::scan_code_tab_browser("Command:Tab Esc Enter ");
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  p.port = mc68705::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.screen_profile = console::style2_double_preset();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 64 K BYTES\n", 500, 4, 0);
  p.buffer_tools->prompt.odd_digits = "\nSyntax error.";
  shell::two_type_mcu_file_screens(p);
  use_menus(p.selection, menus());
  p.selection.status = status_rows(1, {{0, 40, "*Mfr.: MOTOROLA"}, {1, 40, "*TYPE: {type}"}, {0, 67, "*Vpp:{vpp}"}});
  p.zone_panel = shell::panel_d({.top = 2, .title_row = 2, .device_start = shell::kFixedDeviceStart});
  return p;
}

}  // namespace programs::mc68705_mcu
