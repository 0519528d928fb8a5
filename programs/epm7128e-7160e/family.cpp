#include "max7000e_family/family.hpp"

namespace programs::epm7128e_7160e {

std::unique_ptr<Family> family() { return max7000e_family::max7000e_family("epm7128e-7160e"); }

}  // namespace programs::epm7128e_7160e
