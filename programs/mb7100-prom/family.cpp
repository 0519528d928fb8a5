// mb7100-prom: the FUJITSU MB71 types on the fuse-PROM engine, a blank part of the
// selected type in the simulated socket unless DEVPROG_SIM_CHIP describes one.
#include "fuse_prom_family/family.hpp"

namespace programs::mb7100_prom {

std::unique_ptr<Family> family() {
  return fuse_prom_family::fuse_prom_family({"mb7100-prom", "FUJITSU", "MB71", fuse_prom::Series::Mb71});
}

}  // namespace programs::mb7100_prom
