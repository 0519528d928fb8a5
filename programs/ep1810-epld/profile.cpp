#include "epld_family/family.hpp"
#include "epld/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::ep1810_epld {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit miser bits fuse\n", "4. edit TURBO bits fuse\n"},
      {menu_entry('1', E::Device1, true), menu_entry('2', E::Architecture, true), menu_entry('3', E::Device2, false), menu_entry('4', E::Device3, false)}, "Select function ?");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1810-epld");
  p.fuse_menu = fuse_menu;
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.io_menu->absent_mono = "--- Programmer does not exist --";
  p.port = epld::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(43008, 43008, shell::BlankFill::FuseIntact);
  p.save_screen->error = "Disk Error !";
  p.jedec = console::jedec::character_jedec(43008);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. TI", "1. ALTERA", "2. INTEL"}));
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::ep1810_epld
