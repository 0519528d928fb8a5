#include "plsi_family/family.hpp"

namespace programs::plsi_cpld {

std::unique_ptr<Family> family() { return plsi_family::plsi_family(); }

}  // namespace programs::plsi_cpld
