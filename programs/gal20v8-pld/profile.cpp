#include "pld_gang/profile.hpp"
#include "shell/banner.hpp"
#include "gal16v8/port_profile.hpp"
#include "shell/selection_menu_forms.hpp"

namespace programs::gal20v8_pld {

// The frame of gal16v8-pld with the GAL20V8 adaptor.
shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal20v8-pld");
  p.fuse_menu = pld_gang::gal_v8_fuse_menu;
  p.port = gal16v8::gal20v8_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(16384);
  p.screen.banner = shell::fixed_banner("ADAPTOR: -GAL20V8  V3.37\n");
  shell::use_menus(p.selection, shell::literal_maker_menus({"0. LATTICE", "1. SGS-THOMSON", "2. NS", "3. VLSI"}));
  p.checksum = shell::v8_fuse_characters(40);
  return p;
}

}  // namespace programs::gal20v8_pld
