#include "shell/menu_presets.hpp"
#include "shell/program_profile.hpp"
#include "mc68701/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::mc68701_mcu {

shell::ProgramProfile profile() {
  using namespace shell;
  ProgramProfile p = small_mcu_profile("mc68701-mcu");

  MainMenu& m = p.menu;
  m.lines = file_command_lines(4);
  for (MenuLine& line : zone_operation_lines(11, "A. Auto(B&P&V)", "C. Compare         S. Program speed select"))
    m.lines.push_back(std::move(line));
  m.lines.insert(m.lines.end(), {
      {17, "Q. Quit"},
      {18, kMenuRule},
  });
  m.keys = common_keys("1234567ABCDPRSTVZQ");
  m.redraw_after = "14C6D72";
  shell::allocation_lines(p, {"64K Bytes"});
  p.dos_shell = console::DosShellOptions{};
  p.io_menu = console::box_table_io_menu();
  p.browser = console::box_table_browser();
  p.history = console::low16_history();
  p.port = mc68701::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L4);
  p.settings->option_range = {0, 2};
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(65536);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::BuiltTables};
  p.screen_profile = console::box_table_preset();
  p.buffer_tools = console::spaced_key_line_tools("  The Buffer size : 64 K BYTES\n");
  shell::small_mcu_file_screens(p);
  p.intel_hex_form.reset();
  console::LoadScreenForm& load = *p.load_screen;
  load.type_question = "<B>in, <M>otorola S HEX : ";
  load.types = "BM";
  load.fill_types.clear();
  load.zero_fill_types = "M";
  load.motorola = {};
  load.motorola_origin_first = 0xF800;
  load.motorola_origin_other = 0xF000;
  p.screen.banner = chosen_pairs_banner(editions_at({{{1, 2, 3, 5}, edition_entry(0, kUniversal, kPcBased)},
                                                     {{6, 7}, edition_entry(0, kUniversal, tm900_line())}}),
                                        "ADAPTOR: -68701  V3.22\n");
  use_menus(p.selection, selection_menus(std::nullopt, hex_key_type_form_at_11()));
  p.selection.status =
      status_rows(1, {{0, 40, "* Mfr.: {maker}"}, {0, 59, "* TYPE: {type}"}, {1, 40, "* PROGRAM SPEED: {speed}"}});
  p.zone_panel = shell::panel_p3({.title_column = 50});
  p.zone_editor = shell::four_digit_zone_editor(false);
  p.zone_editor->top = 11;
  return p;
}

}  // namespace programs::mc68701_mcu
