#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "phd48n22/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::phd48n22_pld {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"\n", "1. edit array fuse\n", "\n"},
      {menu_entry('1', E::Device1, true)}, "Select function ? ");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("phd48n22-pld");
  p.menu = shell::fuse_link_menu();
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.browser = console::tail_header_browser(0x11);
  p.fuse_grid = console::fuse::link_grid("Symbol :  0=intact,     1=blow");
  p.port = phd48n22::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(8192, 8192, shell::BlankFill::FuseIntact);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->errbeep_pause_after_third = true;
  p.save_screen = console::jedec_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(8192);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. PHILIPS"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::phd48n22_pld
