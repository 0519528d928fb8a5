#include "palce_v8_family/family.hpp"

namespace programs::palce20v8_pld {

std::unique_ptr<Family> family() { return palce_v8_family::palce_family("palce20v8-pld"); }

}  // namespace programs::palce20v8_pld
