#include "mapl_family/family.hpp"

namespace programs::mapl_pld {

std::unique_ptr<Family> family() { return mapl_family::mapl_family(); }

}  // namespace programs::mapl_pld
