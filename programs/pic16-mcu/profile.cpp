#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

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
  p.zone_panel = shell::panel_pic_module(false);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::DeviceModule);
  return p;
}

}  // namespace programs::pic16_mcu
