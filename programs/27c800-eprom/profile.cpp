#include "word_eprom42_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c800_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c800-eprom");
  p.zone_panel = shell::panel_b(shell::PanelWidth::ByType, "%05lX", "%06lX");
  return p;
}

}  // namespace programs::_27c800_eprom
