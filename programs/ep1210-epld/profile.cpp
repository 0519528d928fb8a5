#include "epld_family/family.hpp"
#include "epld/port_profile.hpp"
#include "programs/family_frame.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::ep1210_epld {

namespace {

console::fuse::MenuForm fuse_menu(const console::fuse::MenuState&) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  return console::fuse::simple_menu({"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit TURBO & POWER ON bit fuse\n"},
      {menu_entry('1', E::Grid, true), menu_entry('2', E::Architecture, true), menu_entry('3', E::Device1, false)}, "Select function ?");
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = epld_family::epld_profile("ep1210-epld");
  p.fuse_menu = fuse_menu;
  p.io_menu = console::bios_cursor_io_menu("--- Programmer      exists ---   ", "--- Programmer      exists ---");
  p.fuse_grid = console::fuse::GridOptions{
      .invert_command = false,
      .blank_value = '0',
      .address_line = true,
      .mono_attribute_7 = true};
  p.port = epld::ep1210_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->selection = shell::SelectionOnRead::Ignore;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.save_screen->error = "Disk Error !";
  p.jedec = console::jedec::character_jedec(16384);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. ALTERA"}));
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace programs::ep1210_epld
