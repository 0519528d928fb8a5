#include "epld_family/family.hpp"

namespace programs::ep324_epld {

std::unique_ptr<Family> family() { return epld_family::ep324_family(); }

}  // namespace programs::ep324_epld
