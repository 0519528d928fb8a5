#include "memory_card_family/family.hpp"
#include "memory_card/port_profile.hpp"

namespace programs::memory_card {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = memory_card_family::card_profile();
  p.port = ::memory_card::port_profile();
  return p;
}

}  // namespace programs::memory_card
