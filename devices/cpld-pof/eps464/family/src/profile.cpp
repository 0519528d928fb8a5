#include <algorithm>

#include "eps464_family/family.hpp"
#include "max5000_family/family.hpp"
#include "shell/menu_presets.hpp"

namespace eps464_family {

// The main menu of max5000-cpld, without its unlisted loop verify (O).
shell::ProgramProfile eps464_profile() {
  using namespace shell;
  ProgramProfile p = max5000_family::max5000_profile();
  p.name = "eps464-pld";
  std::erase_if(p.menu.keys, [](const MenuKey& k) { return k.key == 'O'; });
  return p;
}

}  // namespace eps464_family
