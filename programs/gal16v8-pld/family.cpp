#include "gal_v8_family/family.hpp"

namespace programs::gal16v8_pld {

std::unique_ptr<Family> family() { return gal_v8_family::v8_family("gal16v8-pld"); }

}  // namespace programs::gal16v8_pld
