#include "programs/family.hpp"
#include "shell/menu_presets.hpp"
#include "plhs473/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::plhs473_pla {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("plhs473-pla");
  p.menu = shell::fuse_link_menu();
  p.fuse_menu = console::fuse::term_and_polarity_menu;
  p.dos_shell = console::no_command_dos_shell("Type EXIT to return to Programmer menu.");
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser(0x11);
  p.fuse_grid = console::fuse::link_grid();
  p.port = plhs473::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_ms = 63;
  p.screen_profile->errbeep_pause_after_third = true;
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  shell::use_menus(p.selection,
                   shell::selection_menus(shell::name_array_maker_form(), shell::two_digit_type_form_at_8()));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::plhs473_pla
