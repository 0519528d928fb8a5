#include "shell/menu_presets.hpp"
#include "xc7200_family/family.hpp"
#include "shell/status_zone.hpp"

namespace xc7200_family {

shell::ProgramProfile xc7200_profile(xc7200::Program program) {
  using namespace shell;
  const bool xc7200 = program == xc7200::Program::Xc7200;
  ProgramProfile p = small_jedec_profile(xc7200 ? "xc7200-epld" : "xc73108-epld");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4, "2. Load PRG file to buffer");
  m.lines.insert(m.lines.end(), {
                                    {10, "T. Type select"},
                                    {11, "B. Blank check     D. Display"},
                                    {12, "P. Program         A. Auto(B&P&V&S)"},
                                    {13, "R. Read            V. Verify"},
                                    {14, "C. Compare & display error"},
                                    {15, "S. Security fuse blow"},
                                    {17, "Q. Quit"},
                                    {18, kMenuRule},
                                });
  m.keys = common_keys("1234567TBDPARVCSQ");
  m.redraw_after = "12467CTD";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  p.selection.status = maker_type_layout_from_60();
  return p;
}

}  // namespace xc7200_family
