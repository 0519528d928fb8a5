#include "c100_family/family.hpp"

namespace programs::_97c100_mcu {

std::unique_ptr<Family> family() { return c100_family::family(); }

}  // namespace programs::_97c100_mcu
