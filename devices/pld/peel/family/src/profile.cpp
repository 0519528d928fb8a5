#include "gal_v8_family/family.hpp"
#include "peel_family/family.hpp"

namespace peel_family {

// The V8 programs' frame and menu, with the PEEL auto line; peel18cv8 draws the menu
// again after fewer keys.
shell::ProgramProfile peel_profile(std::string deliverable) {
  const bool cv8 = deliverable == "peel18cv8";
  shell::ProgramProfile p = gal_v8_family::v8_profile(std::move(deliverable));
  for (auto& line : p.menu.lines)
    if (line.text == std::string_view("P. Program         A. Auto(B&E&P&V&S)"))
      line.text = "P. Program         A. Auto(B&P&V&S)";
  if (cv8) p.menu.redraw_after = "1247DPBVA";
  return p;
}

}  // namespace peel_family
