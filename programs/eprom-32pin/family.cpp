#include "eprom_gang_family/family.hpp"

namespace programs::eprom_32pin {

std::unique_ptr<Family> family() { return eprom_gang_family::eprom32_family(); }

}  // namespace programs::eprom_32pin
