#pragma once
// The family of palce16v8-pld and palce20v8-pld: the V8 gang family over the PALCE
// module, with PALCE parts in the simulated gang adaptor.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace palce_v8_family {

std::unique_ptr<programs::Family> palce_family(std::string deliverable);

}  // namespace palce_v8_family
