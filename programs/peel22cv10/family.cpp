#include "peel_family/family.hpp"

namespace programs::peel22cv10 {

std::unique_ptr<Family> family() { return peel_family::peel_family("peel22cv10"); }

}  // namespace programs::peel22cv10
