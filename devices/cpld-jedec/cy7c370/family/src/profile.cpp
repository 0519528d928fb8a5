#include "cy7c370_family/family.hpp"
#include "shell/banner.hpp"
#include "shell/menu_presets.hpp"

namespace cy7c370_family {

shell::ProgramProfile cy7c370_profile() {
  using namespace shell;
  ProgramProfile p = small_jedec_profile("cy7c370-cpld");
  // The adaptor display writes the type's adaptor behind "ADAPTOR: ".
  p.screen.banner = fixed_banner("ADAPTOR: \n");
  p.menu = jedec_cpld_menu("3. Save buffer to disk", "A. Auto(B&P&V&S)", false);
  return p;
}

}  // namespace cy7c370_family
