#include "shell/program_profile.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tms370_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("tms370-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5);
  m.lines.insert(m.lines.end(), {
      {12, "T. Type select     M. Mfr. select "},
      {13, "B. Blank check     D. Display"},
      {14, "P. Program         A. Auto(B&E&P&V)", rom_type_0_or_2, "P. Program         A. Auto(B&P&V)"},
      {15, "R. Read            V. Verify"},
      {16, "C. Compare         E. Erase", rom_type_0_or_2, "C. Compare         "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("12347ABCDMPRTVQ");
  m.keys.push_back({'5', MenuAction::IoBase, card_address_free});
  m.keys.push_back({'6', MenuAction::History, card_address_free});
  m.keys.push_back({'E', MenuAction::Erase, rom_type_0_or_2});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.keys.push_back({'*', MenuAction::RedrawOnly, {}});
  m.redraw_after = "14C6TD72MU08+-*/N";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  p.zone_panel = shell::panel_a(true);
  p.checksum = shell::checksum_rule(shell::ChecksumRule::TwoArea);
  return p;
}

}  // namespace programs::tms370_mcu
