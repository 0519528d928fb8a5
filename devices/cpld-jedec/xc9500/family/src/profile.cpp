#include "programs/family_frame.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"
#include "xc9500_family/family.hpp"

namespace xc9500_family {

shell::ProgramProfile xc9500_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("cpld-xc9500");

  MainMenu& m = p.menu;
  m.lines = {
      {4, "1. DOS SHELL"},
      {5, "2. Load JEDEC file to buffer"},
      {6, "3. Save buffer to disk (JEDEC Format)"},
      {7, "4. Edit buffer     7. Display buffer"},
      {8, "5. Change I/O base address"},
      {9, "6. Loaded file history"},
      {10, "T. Type select     E. Erase "},
      {11, "B. Blank check     "},
      {12, "P. Program         A. Auto(E&B&P&V&S)"},
      {13, "R. Read            V. Verify"},
      {14, "S. Security fuse blow"},
      {16, "Q. Quit"},
      {17, kMenuRule},
  };
  m.keys = common_keys("1234567TEBPARSVQ");
  m.keys.push_back({'.', MenuAction::BufferEditor, {}});
  m.redraw_after = "12467T.";
  m.echo = EchoRule::AllButCrLf;
  m.prompt_form = PromptForm::RewriteRow;
  m.ledoff_before_key = true;
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.buffer_plan = shell::fixed_plan(65536, 65536);
  p.save_screen = console::whole_image_save_form();
  p.load_screen = console::one_format_load_form();
  p.load_screen->fuse_end_format = "%lX";
  return p;
}

}  // namespace xc9500_family
