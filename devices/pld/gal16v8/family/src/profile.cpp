#include "gal_v8_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace gal_v8_family {

shell::ProgramProfile v8_profile(std::string deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(std::move(deliverable));

  MainMenu& m = p.menu;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load JEDEC file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {10, "T. Type select     M. Mfr. select "},
      {11, "B. Blank check     D. Display"},
      {12, "P. Program         A. Auto(B&E&P&V&S)"},
      {13, "R. Read            V. Verify"},
      {14, "E. Erase"},
      {15, "S. Security fuse blow"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  };
  m.keys = common_keys("123457TMBDPARVESQ");
  m.redraw_after = "1247DPRVBEAS";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  return p;
}

}  // namespace gal_v8_family
