#include "mcs51_family/family.hpp"

namespace programs::_87c51_mcu {

std::unique_ptr<Family> family() { return mcs51_family::family(); }

}  // namespace programs::_87c51_mcu
