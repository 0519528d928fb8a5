#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "tmp47p20x/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::tmp47p20x_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("tmp47p20x-mcu");
  small_mcu_menu(p.menu);
  p.menu.lines.push_back({16, "S. Security"});
  p.menu.keys.push_back({'S', MenuAction::Security, {}});
  shell::allocation_lines(p, {});
  p.dos_shell = console::DosShellOptions{.start = console::ShellStart::ThroughInterpreter};
  p.io_menu = console::stored_table_io_menu();
  p.browser = console::text_1200_browser();
  p.browser->directory_attribute = 0x11;
  p.browser->directory_exact = true;
  p.history = console::short_header_history(4);
  p.port = tmp47p20x::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::CardTable};
  p.screen_profile = console::bios_loop_preset();
  p.buffer_tools = console::computed_k_tools();
  console::small_display(*p.buffer_tools, 500, "--", 4, 10);
  shell::plain_file_screens(p, console::plain_texts("%04hX", 4));
  use_menus(p.selection, selection_menus(std::nullopt, spaced_hex_type_form(KeyNumbers::Decimal)));
  p.selection.status =
      blank_bit_status_layout("*Mfr.:TOSHIBA", "*PGMSPEED: INTL", adaptor_pair_line(10, "{adaptor}   V3.00"),
                              "   Please use Adaptor -{adaptor}       ");
  p.zone_panel = shell::panel_g("       Check  Sum : ", false);
  p.zone_editor = shell::below_buffer_zone_editor(5);
  return p;
}

}  // namespace programs::tmp47p20x_mcu
