#include "max7000e_family/family.hpp"
#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "max7000e/port_profile.hpp"
#include "shell/status_zone.hpp"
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
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::tail_header_browser();
  p.browser->date = console::BrowserForm::Date::MonthDayYear;
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  p.port = max7000e::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::Zero);
  p.screen_profile = console::kbhit_zero_preset();
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 32 K BYTES\n", 500, 4, 20);
  p.buffer_tools->prompt.odd_digits = "\nSyntax error.";
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::pof_load_form();
  p.load_screen->fuse_end_format.reset();
  p.load_screen->fuse_ok_text = "Ok ! ";
  p.load_screen->history_at_open = true;
  p.selection.status = maker_type_layout("* Mfr. : ALTERA", "* TYPE : {type}");
  p.zone_panel = shell::panel_d();
  return p;
}

}  // namespace max7000e_family
