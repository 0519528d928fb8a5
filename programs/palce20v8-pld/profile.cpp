#include "gal_v8_family/family.hpp"

namespace programs::palce20v8_pld {

shell::ProgramProfile profile() { return gal_v8_family::v8_profile("palce20v8-pld"); }

}  // namespace programs::palce20v8_pld
