#include "fuse_prom_family/profile.hpp"

namespace programs::mb7100_prom {

shell::ProgramProfile profile() { return fuse_prom_family::prom_profile("mb7100-prom", "A. Auto(B&P)", "14C6D27", false); }

}  // namespace programs::mb7100_prom
