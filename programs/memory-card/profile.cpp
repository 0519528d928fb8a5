#include "memory_card_family/family.hpp"

namespace programs::memory_card {

shell::ProgramProfile profile() {
  shell::ProgramProfile p = memory_card_family::card_profile();
  return p;
}

}  // namespace programs::memory_card
