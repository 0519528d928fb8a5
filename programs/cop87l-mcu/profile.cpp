#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "cop8/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cop87l_mcu {

// The small MCU frame with O (the memory size read), S (security) and the hidden X, z.
shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("cop87l-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V&S)", "C. Compare         S. Security"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "O. Read device memory size"},
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.keys.push_back({'O', MenuAction::DeviceCommand, {}});
  m.x_prefix = XPrefix::InternalMenu;
  m.redraw_after_internal_menu = true;
  m.redraw_after = "134C65D72ST";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = cop8::cop87l_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3T);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  p.screen.banner = adaptor_banner({}, "MPU cop87l-mcu section  {version}\n");
  use_menus(p.selection, selection_menus(std::nullopt, reprinted_stepped_type_form()));
  p.selection.status = row_zero_layout(
      {{0, 40, "* Mfr.:{maker}"}, {0, 56, "* TYPE:{type}"}, status_prompt("Please use ADAPTER {adaptor}")});
  p.zone_panel = shell::panel_f();
  p.checksum = shell::cop8_checksum(5);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::cop87l_mcu
