#include "memory_card_family/family.hpp"

namespace programs::memory_card {

shell::ProgramProfile profile() { return memory_card_family::card_profile(); }

}  // namespace programs::memory_card
