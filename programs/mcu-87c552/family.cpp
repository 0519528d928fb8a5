#include "mcu552_family/family.hpp"

namespace programs::mcu_87c552 {

std::unique_ptr<Family> family() { return mcu552_family::family(); }

}  // namespace programs::mcu_87c552
