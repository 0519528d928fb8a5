#include "shell/memory_menus.hpp"

#include <string>

#include "shell/menu_presets.hpp"

namespace shell {

void compare_zone_menu(MainMenu& m, std::string_view load_line, std::string_view redraw_after) {
  m.lines = file_command_lines(5, load_line);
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
  m.keys.push_back({kCtrlQ, MenuAction::QuitKeepSettings, {}});
  m.redraw_after = std::string(redraw_after);
  m.echo = EchoRule::AllButCrLfEsc;
  m.prompt_form = PromptForm::RewriteRow;
  m.ctrl_q_quits = true;
  m.service_sequence = true;
}

}  // namespace shell
