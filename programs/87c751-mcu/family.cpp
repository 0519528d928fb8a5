#include "c75x_family/family.hpp"

namespace programs::_87c751_mcu {

std::unique_ptr<Family> family() { return c75x_family::family(); }

}  // namespace programs::_87c751_mcu
