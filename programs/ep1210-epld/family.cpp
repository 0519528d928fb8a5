#include "epld_family/family.hpp"

namespace programs::ep1210_epld {

std::unique_ptr<Family> family() { return epld_family::ep1210_family(); }

}  // namespace programs::ep1210_epld
