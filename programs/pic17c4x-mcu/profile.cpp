#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "pic17/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::pic17c4x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("pic17c4x-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare & display error"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {16, "E. Configuration Fuses function"},
      {17, "L. Program protect bit"},
      {18, "Q. Quit"},
      {19, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRTVZQ");
  m.keys.push_back({'E', MenuAction::DeviceCommand, {}});
  m.keys.push_back({'L', MenuAction::LockBit, {}});
  m.redraw_after = "14C6D72E";
  shell::allocation_lines(p, {.width = 4});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = pic17::pic17c4x_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L43);
  p.settings->option_range = {0, 4};
  p.settings->option_per_maker = true;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(131072, 65536, shell::BlankFill::Zero);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  shell::small_mcu_file_screens(p);
  p.save_screen = console::boxed_save_form(11);
  p.pic_load_screen.emplace();
  p.screen.banner = adaptor_banner(slashed({}), kTypeAdaptorLine);
  use_menus(p.selection, selection_menus(std::nullopt, hex_key_type_form_at_11()));
  p.zone_panel = shell::panel_e();
  p.zone_editor = shell::looping_zone_editor(5, shell::AddressLimit::BufferLast, false);
  p.zone_editor->device_start_checked = false;
  return p;
}

}  // namespace programs::pic17c4x_mcu
