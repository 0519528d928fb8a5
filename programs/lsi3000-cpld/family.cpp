#include "lsi_family/family.hpp"

namespace programs::lsi3000_cpld {

std::unique_ptr<Family> family() { return lsi_family::lsi_family("lsi3000-cpld"); }

}  // namespace programs::lsi3000_cpld
