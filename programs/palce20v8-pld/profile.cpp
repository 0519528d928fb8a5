#include "pld_gang/profile.hpp"
#include "palce_v8/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::palce20v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("palce20v8-pld");
  p.fuse_menu = pld_gang::gal_v8_fuse_menu;
  p.fuse_grid = console::fuse::GridOptions{.blank_spares_n = false};
  p.port = palce_v8::port_profile();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->selection = shell::SelectionOnRead::Ignore;
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(16384);
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. AMD"}));
  p.checksum = shell::v8_fuse_characters(40);
  return p;
}

}  // namespace programs::palce20v8_pld
