#include "pld_gang/profile.hpp"

namespace programs::gal16v8_pld {

shell::ProgramProfile profile() { return pld_gang::gang_profile("gal16v8-pld"); }

}  // namespace programs::gal16v8_pld
