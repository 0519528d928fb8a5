#include "memory_card_family/family.hpp"

namespace programs::memory_card {

std::unique_ptr<Family> family() { return memory_card_family::card_family(); }

}  // namespace programs::memory_card
