#include "gal22v10_family/family.hpp"

namespace programs::gal22v10_pld {

std::unique_ptr<Family> family() { return gal22v10_family::gal22v10_family(); }

}  // namespace programs::gal22v10_pld
