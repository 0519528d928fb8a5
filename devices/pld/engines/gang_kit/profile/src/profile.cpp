#include "pld_gang/profile.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace pld_gang {

shell::ProgramProfile gang_profile(std::string deliverable) {
  using namespace shell;
  ProgramProfile p = small_jedec_profile(std::move(deliverable));

  p.menu = pld_gang_menu("A. Auto(B&E&P&V&S)");
  return p;
}

}  // namespace pld_gang
