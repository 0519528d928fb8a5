#include "peel_family/family.hpp"

namespace programs::peel18cv8 {

std::unique_ptr<Family> family() { return peel_family::peel_family("peel18cv8"); }

}  // namespace programs::peel18cv8
