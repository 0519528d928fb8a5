#include "pld_gang/profile.hpp"

namespace programs::gal22v10_pld {

shell::ProgramProfile profile() { return pld_gang::gang_profile("gal22v10-pld"); }

}  // namespace programs::gal22v10_pld
