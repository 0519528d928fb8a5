#include "atf1500_family/family.hpp"

namespace programs::atf1500_cpld {

std::unique_ptr<Family> family() { return atf1500_family::atf1500_family(); }

}  // namespace programs::atf1500_cpld
