#include "gal_v8_family/family.hpp"

namespace programs::gal20v8_pld {

std::unique_ptr<Family> family() { return gal_v8_family::v8_family("gal20v8-pld"); }

}  // namespace programs::gal20v8_pld
