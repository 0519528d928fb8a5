#include "epld_family/family.hpp"
#include "epld/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::ep324_epld {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit TURBO bits fuse\n"},
      {menu_entry('1', E::Device1, true), menu_entry('2', E::Architecture, true), menu_entry('3', E::Device2, false)}, "Select function ?");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep324-epld");
  p.fuse_menu = fuse_menu;
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.port = epld::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(51200, 51200, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(51200);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. INTEL", "1. ALTERA"}));
  p.checksum = shell::fuse_characters_counted_by_set_up();
  return p;
}

}  // namespace programs::ep324_epld
