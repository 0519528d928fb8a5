#include "atf22v10_family/family.hpp"

namespace programs::atf22v10_pld {

std::unique_ptr<Family> family() { return atf22v10_family::atf22v10_family(); }

}  // namespace programs::atf22v10_pld
