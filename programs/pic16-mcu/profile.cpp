#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "pic16/port_profile.hpp"

namespace programs::pic16_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("pic16-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V&L)"},
      {14, "S. Erase Program & Data memory"},
      {15, "R. Read            V. Verify"},
      {16, "C. Compare & display error"},
      {17, "E. Configuration & ID code function"},
      {18, "L. Program protect bit "},
      {19, "Q. Quit"},
  });
  m.keys = common_keys("12345678ABCDPRTVZQ");
  m.keys.push_back({'S', MenuAction::Erase, {}});
  m.keys.push_back({'E', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  m.redraw_after = "124678CDET";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  p.port = pic16::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3R);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 0, shell::BlankFill::Zero);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n\n");
  p.save_screen = console::boxed_save_form(11);
  console::pic::LoadScreenOptions& load = p.pic_load_screen.emplace();
  load.class_rule = console::pic::ClassRule::Pic16;
  load.values = console::pic::ImageValues::Pic16;
  load.companion = true;
  return p;
}

}  // namespace programs::pic16_mcu
