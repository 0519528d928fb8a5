#include "shell/memory_menus.hpp"
#include "shell/program_profile.hpp"
#include "cdp18u42/port_profile.hpp"
#include "shell/file_screens.hpp"
#include "shell/banner.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::cdp18u42_prom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::large_mcu_profile("cdp18u42-prom");
  shell::compare_zone_menu(p.menu, "2. Load BIN file to buffer", "124C6D7U");
  shell::allocation_lines(p, {"256 bytes"});
  p.dos_shell = console::direct_video_dos_shell();
  p.io_menu = console::direct_video_io_menu();
  p.browser = console::BrowserForm{};
  p.history = console::HistoryScreenForm{};
  p.port = cdp18u42::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3P);
  // Room for a 16-bit image that two parts hold, its even bytes in one, its odd in the other.
  p.buffer_plan = shell::fixed_plan(512);
  p.io_scheme = shell::IoScheme{.kind = shell::IoSchemeKind::StoredTables};
  p.screen_profile = console::direct_video_preset();
  p.buffer_tools = console::edition_key_tools();
  p.buffer_tools->display.line_wait_ms = 50;
  shell::memory_file_screens(p, 5);
  p.screen.banner = shell::adaptor_banner(shell::pw610(shell::tesmark_fifth()), shell::kTypeAdaptorLine);
  shell::use_menus(p.selection, shell::selection_menus(shell::one_column_maker_form(), shell::noted_hex_type_form()));
  p.selection.status = shell::vpp_status_layout({shell::status_prompt("   Please use Adaptor -{adaptor}      ")});
  p.zone_panel = shell::panel_p();
  p.zone_editor = shell::below_buffer_zone_editor(6);
  return p;
}

}  // namespace programs::cdp18u42_prom
