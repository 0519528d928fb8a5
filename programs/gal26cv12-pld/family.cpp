#include "gal26cv12_family/family.hpp"

namespace programs::gal26cv12_pld {

std::unique_ptr<Family> family() { return gal26cv12_family::gal26cv12_family(); }

}  // namespace programs::gal26cv12_pld
