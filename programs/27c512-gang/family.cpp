#include "eprom_gang_family/gang27.hpp"

namespace programs::_27c512_gang {

std::unique_ptr<Family> family() { return eprom_gang_family::gang27_family(); }

}  // namespace programs::_27c512_gang
