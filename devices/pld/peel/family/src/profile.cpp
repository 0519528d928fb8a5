#include "peel_family/family.hpp"
#include "shell/menu_presets.hpp"

namespace peel_family {

// The gang PLD programs' menu with the PEEL auto line; peel18cv8 draws the main screen
// again after fewer keys.
shell::ProgramProfile peel_profile(std::string deliverable) {
  const bool cv8 = deliverable == "peel18cv8";
  shell::ProgramProfile p = shell::small_jedec_profile(std::move(deliverable));
  p.menu = shell::pld_gang_menu("A. Auto(B&P&V&S)");
  if (cv8) p.menu.redraw_after = "1247DPBVA";
  p.save_screen = console::module_writer_save_form();
  p.load_screen = console::fuse_map_load_form();
  p.load_screen->title = "  LOAD : ";
  p.load_screen->fuse_checked = true;
  p.jedec = console::jedec::character_jedec(16384);
  p.jedec->reader.stop_at_extent = true;
  return p;
}

}  // namespace peel_family
