#include "atf22v10_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"

namespace atf22v10_family {

// The PLD menu whose S line, S key and auto text follow the ISP type, and whose E acts
// only for LATTICE.
shell::ProgramProfile atf22v10_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("atf22v10-pld");
  const MenuCondition isp22v10 = [](const MenuState& s) { return s.device_switch; };
  const MenuCondition lattice = [](const MenuState& s) { return s.type_class == 0; };
  MainMenu& m = p.menu;
  m = pld_gang_menu("A. Auto(B&P&V&S)");
  for (MenuLine& l : m.lines) {
    if (l.text.starts_with("P. Program")) {
      l.when = isp22v10;
      l.otherwise = "P. Program         A. Auto(B&P&V)  ";
    } else if (l.text.starts_with("S. Security")) {
      l.when = isp22v10;
      l.otherwise = "                     ";
    }
  }
  m.keys = common_keys("123457TMBDPARVQ");
  m.keys.push_back({'E', MenuAction::Erase, lattice});
  m.keys.push_back({'S', MenuAction::Security, isp22v10});
  // A new type or maker may change the ISP type: the menu is drawn again so that the S
  // line and the auto text agree with the S key.
  m.redraw_after = "1247DTM";
  m.echo = EchoRule::DigitsCapitals;
  m.prompt_form = PromptForm::TwoCells;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->shared_needs_program = true;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact, shell::BlankFill::FuseIntact);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace atf22v10_family
