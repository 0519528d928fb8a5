#include "max7000e_family/family.hpp"

namespace programs::epm7192e_7256e {

std::unique_ptr<Family> family() { return max7000e_family::max7000e_family("epm7192e-7256e"); }

}  // namespace programs::epm7192e_7256e
