#include "atf1500_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "atf1500/jedec.hpp"

namespace atf1500_family {

shell::ProgramProfile atf1500_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("atf1500-cpld");
  MainMenu& m = p.menu;
  // The type set-up's switch: a type other than the ATF1500/L, whose security S ignores.
  const MenuCondition securable = [](const MenuState& s) { return s.device_switch; };
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load JEDEC file to buffer"},
      {6, "3. Save buffer to disk (JEDEC Format)"},
      {7, "4. Edit fuse map"},
      {8, "5. Change I/O base address"},
      {10, "T. Type select"},
      {11, "B. Blank check     E. Erase"},
      {12, "P. Program         A. Auto"},
      {13, "R. Read            V. Verify"},
      {14, "S. Security", securable, "           "},
      {16, "Q. Quit"},
      {17, kMenuRule},
  };
  m.keys = common_keys("123457DTBEPARVQ");
  m.keys.push_back({'S', MenuAction::Security, securable});
  m.redraw_after = "1247DT";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  m.x_prefix = XPrefix::InternalMenu;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::Zero);
  p.save_screen = console::jedec_seven_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = atf1500::jedec_profile();
  return p;
}

}  // namespace atf1500_family
