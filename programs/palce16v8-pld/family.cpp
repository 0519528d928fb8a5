#include "palce_v8_family/family.hpp"

namespace programs::palce16v8_pld {

std::unique_ptr<Family> family() { return palce_v8_family::palce_family("palce16v8-pld"); }

}  // namespace programs::palce16v8_pld
