#include "flash_family/family.hpp"

namespace programs::flash_28f400 {

std::unique_ptr<Family> family() { return flash_family::flash_family(); }

}  // namespace programs::flash_28f400
