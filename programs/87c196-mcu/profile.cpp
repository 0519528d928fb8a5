#include "mcs96/types.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "mcs96/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/adaptor_display.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_87c196_mcu {

namespace {

shell::AdaptorDisplayOptions adaptor_display() {
  using namespace shell;
  AdaptorDisplayOptions o = prompt_cleared_on_leave("Use ADAPTOR {name}", 126);
  o.line = adaptor_line_form(2, 0, "ADAPTOR: {name}");
  o.line_after_type = true;
  return o;
}

shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm type = single_key_form(full_window_form(10, 23, " TYPE SELECT : ", 10, 22), KeyNumbers::Extended);
  type.format = row_format(RowLabel::Hex, 1, ' ', ". ");
  type.layout = stepped_layout(11, 1, 10, 20);
  type.prompt = {22, 1, " SELECT NUMBER ?             (<CR> or <Esc> back to main menu.)"};
  type.footer.text.clear();
  type.field_first = 18;
  type.field_last = 19;
  return selection_menus(std::nullopt, type);
}

}  // namespace

// The small frame; U acts only for the types with a UPROM.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("87c196-mcu");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V&L)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {{16, "L. Program lock bit"}, {17, "U. Program UPROM"}, {18, "Q. Quit"}, {19, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  const MenuCondition uprom = [](const MenuState& s) { return s.type_class == mcs96::kUpromClass; };
  m.keys.push_back({'U', MenuAction::Security, uprom});
  m.redraw_after = "14C6TD72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::terse_dos_shell();
  p.io_menu = console::page0_io_menu();
  p.browser = console::page0_browser();
  p.browser->line = console::BrowserForm::Line::Mcs51;
  p.history = console::rows_history();
  p.port = mcs96::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(mcs96::kBufferLength);
  p.screen_profile = console::page0_kbhit_preset();
  shell::mcs51_file_screens(p);
  p.selection.adaptor = adaptor_display();
  use_menus(p.selection, menus());
  p.selection.status = maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}", 1);
  p.zone_panel = shell::panel_e({.top = 2});
  p.zone_editor = shell::single_pass_zone_editor(" TARGET ZONE: ");
  return p;
}

}  // namespace programs::_87c196_mcu
