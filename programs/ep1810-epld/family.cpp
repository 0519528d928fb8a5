#include "epld_family/family.hpp"

namespace programs::ep1810_epld {

std::unique_ptr<Family> family() { return epld_family::ep1810_family(); }

}  // namespace programs::ep1810_epld
