#include "peel_family/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/target_zone_layouts.hpp"

namespace peel_family {

// The gang PLD programs' menu with the PEEL auto line; peel18cv8 draws the main screen
// again after fewer keys.
shell::ProgramProfile peel_profile(std::string deliverable) {
  const bool cv8 = deliverable == "peel18cv8";
  shell::ProgramProfile p = shell::small_jedec_profile(std::move(deliverable));
  p.menu = shell::pld_gang_menu("A. Auto(B&P&V&S)");
  if (cv8) p.menu.redraw_after = "1247DPBVA";
  p.zone_panel = shell::panel_l(false);
  p.checksum = shell::fuse_characters(shell::fuse_formula({{0, 1}, {2}}));
  return p;
}

}  // namespace peel_family
