#include "mcs48_family/family.hpp"

namespace programs::_8748_mcu {

std::unique_ptr<Family> family() { return mcs48_family::family(); }

}  // namespace programs::_8748_mcu
