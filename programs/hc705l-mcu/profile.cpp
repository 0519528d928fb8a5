#include "shell/program_profile.hpp"
#include "hc705l/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::hc705l_mcu {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::type_select_mcu_profile("hc705l-mcu");
  shell::allocation_lines(p, {"128K Bytes"});
  p.port = hc705l::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3S);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536, 65536, shell::BlankFill::Erased);
  p.screen_profile = console::kbhit_zero_preset();
  p.screen_profile->cursor = console::CursorForm::BiosShape;
  p.buffer_tools = console::dash_display_tools("  The Buffer size : 128K BYTES\n", 500, 4, 0);
  p.buffer_tools->prompt.odd_digits = "\nSyntax error.";
  shell::zone_mcu_file_screens(p, console::paren_texts());
  shell::use_menus(p.selection,
                   shell::selection_menus(
                       std::nullopt, shell::single_key_form(shell::hex_dot_type_form(11), shell::KeyNumbers::Hex)));
  p.selection.status = shell::motorola_status_layout(1, false, 1);
  p.zone_panel = shell::panel_d({.counter = "%05lX"});
  return p;
}

}  // namespace programs::hc705l_mcu
