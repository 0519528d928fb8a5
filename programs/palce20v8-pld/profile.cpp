#include "pld_gang/profile.hpp"

namespace programs::palce20v8_pld {

shell::ProgramProfile profile() { return pld_gang::gang_profile("palce20v8-pld"); }

}  // namespace programs::palce20v8_pld
