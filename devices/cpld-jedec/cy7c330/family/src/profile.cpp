#include <algorithm>

#include "cy7c330_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace cy7c330_family {

// The PLD menu without its maker and erase lines; the prompt written once a screen.
shell::ProgramProfile cy7c330_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("cy7c330-pld");
  p.screen.banner = fixed_banner("ADAPTOR: -7C33X\n");
  MainMenu& m = p.menu;
  m = pld_gang_menu("A. Auto(B&P&V&S)");
  for (MenuLine& l : m.lines)
    if (l.text.rfind("T. Type select", 0) == 0) l.text = "T. Type select";
  const auto erase = std::find_if(m.lines.begin(), m.lines.end(), [](const auto& l) { return l.text == "E. Erase"; });
  if (erase != m.lines.end()) {
    for (auto l = m.lines.erase(erase); l != m.lines.end(); ++l) --l->row;
  }
  m.keys = common_keys("123457TBDPARVSQ");
  m.redraw_after = "1247D";
  m.echo = EchoRule::DigitsCapitals;
  m.prompt_form = PromptForm::TwoCells;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(17408, 17408, shell::BlankFill::FuseIntact, shell::BlankFill::FuseIntact);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(17408);
  p.jedec->line_ends = formats::jedec::LineEnds::Lf;
  return p;
}

}  // namespace cy7c330_family
