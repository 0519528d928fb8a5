#include "eprom_gang_family/split.hpp"

namespace programs::eprom_27c512 {

std::unique_ptr<Family> family() { return eprom_gang_family::split_family(); }

}  // namespace programs::eprom_27c512
