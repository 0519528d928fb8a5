#include "emulator/module.hpp"
#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "emulator/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::eprom_emulator {

namespace {

shell::BannerOptions banner() {
  using namespace shell;
  return lines_by_prefix(adaptor_banner(pw610(tesmark_fifth()), {}), [](const std::string& prefix) {
    if (prefix == "PWA") return std::string("ADAPTOR:PWA-TAVRISK");
    if (prefix == "CVA") return std::string("ADAPTOR:CVA-ROM16-512");
    return std::string("ADAPTOR:Tavrisk16-512");
  });
}

// The type menu lists the sizes with the jumpers of the module three of them share,
// below the menu's title.
shell::SelectionMenus menus() {
  using namespace shell;
  SelectionMenuForm t = hex_key_type_form_at_11();
  t.literal_lines.assign(emulator::kTypeLines.begin(), emulator::kTypeLines.end());
  t.layout.first_row = t.top + 1;
  t.layout.first_column = 41;
  return selection_menus(std::nullopt, t);
}

}  // namespace

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("eprom-emulator");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  m.lines.insert(m.lines.end(), {
      {11, "T. Type select     Z. Target zone"},
      {12, "B. Blank check     D. Display"},
      {13, "P. Program         R. Read"},
      {14, "V. Verify          Q. Quit"},
      {15, "C. Compare"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567BCDPRTVZQ");
  m.redraw_after = "14C6D72";

  // The module's prefix, the size, its blank byte and supply.
  StatusZoneLayout status;
  status.clear_bottom = 1;
  status.lines = {{0, 40, "* PREFIX:Tavrisk27"}, {1, 40, "* TYPE: {type}"}, {0, 60, "* BLANK BIT: 1"},
                  {1, 60, "* VCP : 5v"}};
  p.selection.status = status;
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = emulator::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  p.screen.banner = banner();
  use_menus(p.selection, menus());
  shell::PanelFormF panel = shell::panel_form_f38();
  panel.hook = true;
  p.zone_panel = shell::panel_f(panel);
  p.zone_editor = shell::four_digit_zone_editor(true);
  p.zone_editor->title = " MODIFY TARGET ZONE : ";
  p.zone_editor->prompts = {"Buffer start adr.: ", "Buffer end   adr.: ", "Device start adr.: "};
  return p;
}

}  // namespace programs::eprom_emulator
