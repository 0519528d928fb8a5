#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"

#include "type_lines.hpp"
#include "hc705b5/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705b5_mcu {

bool erasable(const shell::MenuState& s) { return s.type_class == 1 || s.type_class == 3 || s.type_class >= 5; }
bool combined(const shell::MenuState& s) { return s.type_class == 2 || s.type_class == 4; }

std::string extra_line(const shell::MenuState& s) {
  return erasable(s)   ? "E. Erase                         "
         : combined(s) ? "O. Program EPROM + EEPROM + OPTR "
                       : "                                 ";
}

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o;
  AdaptorPromptForm p = adaptor_prompt_form("Please use Adaptor -68HC705B5-PL/X16-Q");
  p.by_key = {{0, 1, "   Please use Adaptor -68HC705B5-PL   "}, {6, 6, "   Please use Adaptor -68HC705B5-PL   "}};
  o.prompt = p;
  o.prompt_after_type = PromptLook::Blinking;
  o.on_leave = PromptOnLeave::Steady;
  return o;
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("hc705b5-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select"},
      {12, "B. Blank check"},
      {13, "P. Program         A. Auto"},
      {14, "R. Read            V. Verify"},
      {15, "D. Display         C. Compare & display error"},
      {16, "G. Option Register Description (OPTR) "},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  // Row 17 chosen again at every redraw.
  for (const int type : {0, 1, 2}) {
    MenuState state;
    state.type_class = type;
    const std::string text = extra_line(state);
    m.lines.push_back({17, text, [text](const MenuState& now) { return extra_line(now) == text; }});
  }
  m.keys = common_keys("1234567ABCDEPRTVQ");
  for (MenuKey& k : m.keys)
    if (k.key == 'E') k.when = erasable;
  m.keys.push_back({'G', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'O', MenuAction::DeviceCommand, combined});
  m.redraw_after = "12467CDO";
  shell::allocation_lines(p, {"32K Bytes"});
  p.dos_shell = console::DosShellOptions{.not_found = console::kCanntBeFound};
  p.io_menu = console::bios_cursor_io_menu("    --- Programmer exists ---    ");
  p.browser = console::tail_header_browser(0x11);
  p.browser->date = console::BrowserForm::Date::MonthDayYear;
  p.history = console::low16_history(console::kNewlineIndentedClosing);
  p.port = hc705b5::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(32768, 32768, shell::BlankFill::ByType);
  p.screen_profile = console::kbhit_zero_preset();
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 32 K BYTES\n", 500, 4, 20);
  p.buffer_tools->prompt.odd_digits = "\nSyntax error.";
  shell::zone_mcu_file_screens(p, console::paren_texts());
  p.load_screen->fill_types = "M";
  p.load_screen->fill.lines = {{16, 41, "Unused bytes <1>00<2>FF<3>Don't care:"}};
  p.selection.adaptor = adaptor_display();
  use_menus(p.selection, selection_menus(std::nullopt, single_key_form(hex_dot_type_form(10), KeyNumbers::Hex)));
  p.selection.status = motorola_status_layout(2, true, 2);
  p.zone_panel = shell::panel_d({.counter = "%05lX"});
  return p;
}

}  // namespace programs::hc705b5_mcu
