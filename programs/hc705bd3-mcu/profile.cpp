#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "bd3/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705bd3_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705bd3-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program         A. Auto(B&P)"},
      {14, "R. Read            V. Verify"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABPRTVQ");
  m.redraw_after = "12467";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser(0x11);
  p.history = console::low16_history();
  p.port = bd3::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.buffer_plan = shell::fixed_plan(32768, 0, shell::BlankFill::Zero);
  p.screen_profile = console::kbhit_zero_preset();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 64 K BYTES\n", 2000, 4, 0);
  p.buffer_tools->editor.lf_leaves = true;
  shell::zone_mcu_file_screens(p, console::paren_texts());
  use_menus(p.selection, selection_menus(std::nullopt, hex_dot_type_form(11)));
  p.selection.status = status_rows(1, {{0, 40, " * Mfr. : {maker}"},
                                       {1, 40, " * TYPE : {type}"},
                                       {2, 0, "ADAPTOR: -{adaptor}   {version}\n", {}, 0, 38},
                                       {1, 67, "* Vpp:{vpp}"}});
  shell::PanelFormD panel = shell::panel_form_d2("%04lX", shell::kFixedDeviceStart, "WAIT...");
  panel.top = panel.title_row = 3;
  panel.bottom = 8;
  p.zone_panel = shell::panel_d(panel);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::Hc705bd3);
  return p;
}

}  // namespace programs::hc705bd3_mcu
