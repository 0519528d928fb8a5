#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::nm95_eeprom {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("nm95-eeprom");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  m.lines.insert(m.lines.end(), {
      {12, "T. Type select     M. Mfr. select "},
      {13, "D. Display         S. Data protection"},
      {14, "P. Program         A. Auto(P&V)"},
      {15, "R. Read            V. Verify"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("123478ADMPRSTVQ");
  m.keys.push_back({'5', MenuAction::IoBase, card_address_free});
  m.keys.push_back({'6', MenuAction::History, card_address_free});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.keys.push_back({'*', MenuAction::RedrawOnly, {}});
  m.redraw_after = "14C6D72MT0+-/*";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  p.zone_panel = shell::panel_a(false);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::TypeSize);
  return p;
}

}  // namespace programs::nm95_eeprom
