#include "pld_gang/profile.hpp"
#include "gal16v8/port_profile.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = pld_gang::gang_profile("gal16v8-pld");
  p.fuse_menu = pld_gang::gal_v8_fuse_menu;
  p.port = gal16v8::gal16v8_port();
  p.settings = shell::settings_preset(shell::SettingsPreset::L3J);
  p.settings->type_per_maker = true;
  p.buffer_plan = shell::fixed_plan(16384, 16384, shell::BlankFill::FuseIntact);
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::gal16v8_pld
