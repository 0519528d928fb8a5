#include "programs/family.hpp"
#include "shell/menu_presets.hpp"

namespace programs::ticpal16l8 {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = shell::small_jedec_profile("ticpal16l8");
  p.menu = shell::fuse_link_menu();
  console::SaveScreenForm& save = p.save_screen.emplace(console::module_writer_save_form());
  save.saving = "Saving...";
  save.saving_row = 13;
  save.overwrite_row = 14;
  save.result_row = 15;
  save.closing_row = 20;
  save.always_ok = true;
  p.load_screen = console::fuse_map_load_form();
  p.jedec = console::jedec::character_jedec(16384);
  return p;
}

}  // namespace programs::ticpal16l8
