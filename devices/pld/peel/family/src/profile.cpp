#include "peel_family/family.hpp"
#include "shell/menu_presets.hpp"
#include "shell/status_zone.hpp"

namespace peel_family {

// The gang PLD programs' menu with the PEEL auto line; peel18cv8 draws the main screen
// again after fewer keys.
shell::ProgramProfile peel_profile(std::string deliverable) {
  const bool cv8 = deliverable == "peel18cv8";
  shell::ProgramProfile p = shell::small_jedec_profile(std::move(deliverable));
  p.menu = shell::pld_gang_menu("A. Auto(B&P&V&S)");
  if (cv8) p.menu.redraw_after = "1247DPBVA";
  p.selection.status = shell::maker_type_layout("* Mfr.: {maker}", "* TYPE: {type}");
  return p;
}

}  // namespace peel_family
