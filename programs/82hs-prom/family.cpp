// 82hs-prom: the PHILIPS 82HS types on the fuse-PROM engine, a blank part of the selected
// type in the simulated socket unless DEVPROG_SIM_CHIP describes one.
#include "fuse_prom_family/family.hpp"

namespace programs::_82hs_prom {

std::unique_ptr<Family> family() {
  return fuse_prom_family::fuse_prom_family({"82hs-prom", "PHILIPS", "", fuse_prom::Series::Hs82});
}

}  // namespace programs::_82hs_prom
