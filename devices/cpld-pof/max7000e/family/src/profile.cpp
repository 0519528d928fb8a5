#include "max7000e_family/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace max7000e_family {

// The main menu of both programs; epm7128e-7160e shows "I.Read IDcode" beside the erase
// line while the service flag (U, I, u) is set, and only then takes key I.
shell::ProgramProfile max7000e_profile(const std::string& deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(deliverable);
  const bool first = deliverable == "epm7128e-7160e";
  MainMenu& m = p.menu;
  auto service = [](const MenuState& s) { return s.service_flag; };
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load POF file to buffer"},
      {6, "3. Save buffer to disk"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {9, "6. Display loaded file history"},
      {10, "T. Type select"},
      {11, "B. Blank check   D. Dump device "},
      {12, first ? "P. Program         A. Auto(E&P&V&S)" : "P. Program         A. Auto(B&P&V&S)"},
      {13, "R. Read            V. Verify"},
      {14, "C. Compare & display error"},
      {15, "S. Security fuse blow"},
      first ? MenuLine{16, "E. Erase         I.Read IDcode ", service, "E. Erase "} : MenuLine{16, "E. Erase "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  };
  m.keys = common_keys("1234567TBDPARVCSEQ");
  if (first) {
    m.keys.push_back({'I', MenuAction::DeviceCommand, service});
    m.service_sequence = true;
    m.service_prompt_again = false;
  }
  m.redraw_after = "1246TBDPARVCSEIU";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  p.zone_panel = shell::panel_d();
  return p;
}

}  // namespace max7000e_family
