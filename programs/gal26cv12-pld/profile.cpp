#include "programs/family_frame.hpp"
#include "shell/menu_presets.hpp"
#include "gal26cv12/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"
#include "shell/status_zone.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::gal26cv12_pld {

namespace {

// Type 2 has the SL0x, SL1x, SG0 and SG1 fuses and the PTD fuses; maker 1's parts no UES line.
console::fuse::MenuForm fuse_menu(const console::fuse::MenuState& s) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f;
  if (s.type == 2) {
    f.lines = {"1. edit array fuse\n", "2. edit SL0x,SL1x,SG0,SG1 fuse\n", "3. edit UES fuse\n", "4. edit PTD fuse\n"};
    f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Device1, false), menu_entry('3', E::Device2, true),
                 menu_entry('4', E::ProductTermDisable, true)};
  } else {
    f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n"};
    if (s.maker != 1) f.lines.push_back("3. edit UES fuse\n");
    f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Architecture, true), menu_entry('3', E::Device2, true)};
    f.redraw_after_other_keys = true;
  }
  return f;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("gal26cv12-pld");
  p.menu = shell::pld_gang_menu("A. Auto(B&E&P&V&S)");
  p.menu.redraw_after = "1247D";
  p.fuse_menu = fuse_menu;
  p.dos_shell = console::no_command_dos_shell();
  p.io_menu = console::short_text_io_menu();
  p.browser = console::silent_tail_header_browser();
  p.port = gal26cv12::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.screen_profile = console::bios_cursor_preset();
  p.screen_profile->attrib = console::AttribForm::BiosSingleMono;
  p.save_screen = console::jedec_save_form();
  p.save_screen->error_sounds = "b";
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. AMD"}));
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}, {4}}));
  return p;
}

}  // namespace programs::gal26cv12_pld
