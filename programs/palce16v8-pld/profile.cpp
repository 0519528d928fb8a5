#include "pld_gang/profile.hpp"

namespace programs::palce16v8_pld {

shell::ProgramProfile profile() { return pld_gang::gang_profile("palce16v8-pld"); }

}  // namespace programs::palce16v8_pld
