#include "word_eprom42_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::_27c160_eprom {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = word_eprom42_family::eprom42_profile("27c160-eprom");
  p.zone_panel = shell::panel_b(shell::PanelWidth::ByType, "%06lX", "%06lX");
  return p;
}

}  // namespace programs::_27c160_eprom
