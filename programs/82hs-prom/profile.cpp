#include "fuse_prom_family/profile.hpp"

namespace programs::_82hs_prom {

shell::ProgramProfile profile() { return fuse_prom_family::prom_profile("82hs-prom", "A. Auto(B&P&V)", "124C6D7T", true); }

}  // namespace programs::_82hs_prom
