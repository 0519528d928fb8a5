#pragma once
// The family of the bipolar fuse-PROM programs (82hs-prom, mb7100-prom): one maker's
// types with their sizes, the fuse-PROM module of the series, a blank part of the selected
// type in the simulated socket unless DEVPROG_SIM_CHIP names one, the program's screens,
// the nibble flag of the target zone, and the registered 82HS types' fixed zone and key I.

#include <memory>
#include <string>

#include "fuse_prom/types.hpp"
#include "programs/family_frame.hpp"

namespace fuse_prom_family {

struct FamilyRow {
  std::string deliverable;
  const char* maker;
  const char* prefix;  // the part-number prefix the status zone shows ("" none known)
  fuse_prom::Series series;
};

std::unique_ptr<programs::Family> fuse_prom_family(FamilyRow row);

}  // namespace fuse_prom_family
