#include "gal_v8_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace gal_v8_family {

shell::ProgramProfile v8_profile(std::string deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(std::move(deliverable));

  p.menu = pld_gang_menu("A. Auto(B&E&P&V&S)");
  return p;
}

}  // namespace gal_v8_family
