#include "mcs48/types.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "mcs48/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_8748_mcu {

// The small MCU frame; the security key acts only for the types with a security bit.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("8748-mcu");
  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare")) m.lines.push_back(std::move(line));
  const MenuCondition security = [](const MenuState& s) { return s.type_class == mcs48::kSecurityClass; };
  m.lines.insert(m.lines.end(), {{16, "L. Security bit of 41AH/42AH/C42"}, {17, "Q. Quit"}, {18, kMenuRule}});
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'L', MenuAction::Security, security});
  m.redraw_after = "14C6D72";
  shell::card_table_mcu_forms(p);
  p.port = mcs48::port_profile();
  p.settings = shell::per_maker_option_layout();
  p.settings->shared_newline = true;
  p.settings->type_per_maker = true;
  // Eight rows above the footer, the last two types in a second column.
  SelectionMenuForm type = hex_key_type_form_at_11();
  type.layout = broken_layout({{0, 12, 41}, {8, 12, 60}});
  use_menus(p.selection, selection_menus(std::nullopt, type));
  p.selection.status = row_zero_layout({{0, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: {blank}"}});
  p.zone_panel = shell::panel_p3();
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::_8748_mcu
