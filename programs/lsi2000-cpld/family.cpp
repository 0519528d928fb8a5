#include "lsi_family/family.hpp"

namespace programs::lsi2000_cpld {

std::unique_ptr<Family> family() { return lsi_family::lsi_family("lsi2000-cpld"); }

}  // namespace programs::lsi2000_cpld
