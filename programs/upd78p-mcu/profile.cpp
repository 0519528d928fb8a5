#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

namespace programs::upd78p_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("upd78p-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(5, "2. Load BIN file to buffer");
  m.lines.insert(m.lines.end(), {
      {12, "T. Type select     M. Mfr. select "},
      {13, "B. Blank check     D. Display"},
      {14, "P. Program         A. Auto(B&P&V)"},
      {15, "R. Read            V. Verify"},
      {16, "C. Compare         Z. Target zone"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDMPRTVZQ");
  // Loop read and loop verify act only while the service flag is set (U, I, u).
  const MenuCondition service = [](const MenuState& st) { return st.service_flag; };
  m.keys.push_back({'L', MenuAction::LoopRead, service});
  m.keys.push_back({'O', MenuAction::LoopVerify, service});
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.redraw_after = "124C6DT7U";
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  m.service_sequence = true;
  return p;
}

}  // namespace programs::upd78p_mcu
