#include "eprom_gang_family/eprom16.hpp"

namespace programs::eprom16_40pin {

std::unique_ptr<Family> family() { return eprom_gang_family::eprom16_family(eprom_gang_family::eprom16_makers()); }

}  // namespace programs::eprom16_40pin
