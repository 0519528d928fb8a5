#include "pld_gang/profile.hpp"
#include "gal22v10/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::gal22v10_pld {

namespace {

// Maker 2's parts have the SOx and S1x fuses in place of the architecture and UES fuses.
console::fuse::MenuForm fuse_menu(const console::fuse::MenuState& s) {
  using console::fuse::menu_entry;
  using E = console::fuse::Editor;
  console::fuse::MenuForm f;
  if (s.maker == 2) {
    f.lines = {"1. edit array fuse\n", "2. edit SOx,S1x fuse\n"};
    f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Device1, false)};
  } else {
    f.lines = {"1. edit array fuse\n", "2. edit architecture fuse\n", "3. edit UES fuse\n"};
    f.entries = {menu_entry('1', E::Grid, true), menu_entry('2', E::Architecture, false),
                 menu_entry('3', E::Signature, true), menu_entry('4', std::nullopt, true)};
  }
  return f;
}

}  // namespace

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal22v10-pld");
  p.fuse_menu = fuse_menu;
  p.fuse_grid = console::fuse::GridOptions{.blank_spares_n = false};
  p.port = gal22v10::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(25600, 25600, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(25600);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. NS", "2. AMD"}));
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}, {3}}));
  return p;
}

}  // namespace programs::gal22v10_pld
