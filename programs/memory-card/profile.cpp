#include "memory_card_family/family.hpp"
#include "shell/target_zone_layouts.hpp"

namespace programs::memory_card {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = memory_card_family::card_profile();
  p.zone_panel = shell::panel_i();
  p.zone_editor = shell::looping_zone_editor(8, shell::AddressLimit::BufferLast, false);
  return p;
}

}  // namespace programs::memory_card
