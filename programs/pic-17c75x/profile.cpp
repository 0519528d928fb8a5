#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pic_17c75x {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("pic-17c75x");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  const MenuCondition parallel = [](const MenuState& s) { return s.type_class == 1; };
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V)"},
      {14, "R. Read            V. Verify"},
      {15, "C. Compare & display error"},
      {16, "E. Configuration Fuses function    ", parallel, "E. Configuration & ID code function"},
      {17, "L. Program protect bit "},
      {18, "Q. Quit"},
  });
  m.keys = common_keys("12345678ABCDPRTVZQ");
  m.keys.push_back({'E', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  m.redraw_after = "124678CDET";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.prompt_text = "Select function ?  ";
  shell::allocation_lines(p, {"64K Bytes"});
  p.zone_panel = shell::panel_pic_module(true);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::pic_17c75x
