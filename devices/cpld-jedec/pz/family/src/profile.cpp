#include <algorithm>

#include "programs/family_frame.hpp"
#include "pz_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "pz/jedec.hpp"

namespace pz_family {

shell::ProgramProfile pz_profile() {
  using namespace shell;
  ProgramProfile p = large_mcu_profile("pz5032-cpld");
  p.screen.buffer_lines = BufferLines::None;
  MainMenu& m = p.menu;
  // The device class chooses the auto line and whether E and S are offered.
  const auto in_class = [](std::initializer_list<int> classes) -> MenuCondition {
    const std::vector<int> list(classes);
    return [list](const MenuState& s) { return std::find(list.begin(), list.end(), s.type_class) != list.end(); };
  };
  const MenuCondition erasable = in_class({1, 2}), securable = in_class({0, 2});
  m.lines = {
      {5, "1. DOS SHELL"},
      {6, "2. Load JEDEC file to buffer"},
      {7, "3. Save buffer to disk"},
      {8, "4. Edit buffer     7. Display buffer"},
      {9, "5. Change I/O base address"},
      {11, "T. Type select     M. Mfr. select"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         A. Auto(B&P&V&S)", in_class({0}), ""},
      {13, "P. Program         A. Auto(B&P&V)  ", in_class({1}), ""},
      {13, "P. Program         A. Auto(B&E&P&V&S)", in_class({2}), ""},
      {14, "R. Read            V. Verify"},
      {15, "E. Erase", erasable, "        "},
      {16, "S. Security fuse blow", securable, "                     "},
      {17, "Q. Quit"},
      {18, kMenuRule},
  };
  m.keys = common_keys("123457ABDMPRTVQ");
  m.keys.push_back({'E', MenuAction::Erase, erasable});
  m.keys.push_back({'S', MenuAction::Security, securable});
  m.redraw_after = "123457ABDEMPRSTV";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3F);
  p.settings->written_lines = {shell::SettingsLine::Io, shell::SettingsLine::Maker, shell::SettingsLine::Type};
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::Erased, shell::BlankFill::Erased);
  p.buffer_plan->failure_message = "\nMemory size is not enough!\n";
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::PortKindWord};
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.save_screen->texts.name = "File name : ";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = pz::jedec_profile();
  return p;
}

}  // namespace pz_family
