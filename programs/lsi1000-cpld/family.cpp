#include "lsi_family/family.hpp"

namespace programs::lsi1000_cpld {

std::unique_ptr<Family> family() { return lsi_family::lsi_family("lsi1000-cpld"); }

}  // namespace programs::lsi1000_cpld
