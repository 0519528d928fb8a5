#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "hc811/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_68hc811_mcu {

namespace {

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(right_window_form(10, " TYPE SELECT : ", 42), KeyNumbers::Hex);
  type.format = row_format(RowLabel::Decimal, 2, '0', ".", " ");
  return selection_menus(std::nullopt, type);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("68hc811-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare & display error"},
      {16, "E. Erase           G. Program CONFIG Reg"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDEPRTVQ");
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.redraw_after = "12467CD";
  shell::allocation_lines(p, {"66K Bytes"});
  p.dos_shell = console::DosShellOptions{.no_memory = console::kNotEnougheMemory};
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser();
  p.history = console::low16_history("\nPress any key to continue ....");
  p.port = hc811::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 2048, shell::BlankFill::None, shell::BlankFill::Erased);
  p.screen_profile = console::bios_cursor_preset();
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 66 K BYTES\n", 500, 4, 0);
  p.buffer_tools->editor.lf_leaves = true;
  shell::zone_mcu_file_screens(p, console::bang_errors(console::paren_texts()));
  p.load_screen->binary = {"Load address(%04lX) : ", 4, "%04X", true};
  use_menus(p.selection, menus());
  p.selection.status =
      status_rows(2, {{0, 40, "* Mfr. : {maker}"}, {1, 40, "* TYPE : {type} "}, {2, 40, "* VPP  : {vpp}"}});
  p.zone_panel = shell::panel_d({.compute = shell::ComputeWhen::Always});
  return p;
}

}  // namespace programs::_68hc811_mcu
