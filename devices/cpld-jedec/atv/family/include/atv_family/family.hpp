#pragma once
// The families of plv2500-pld and plv5000-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace atv_family {

shell::ProgramProfile plv2500_profile();
std::unique_ptr<programs::Family> plv2500_family();
shell::ProgramProfile plv5000_profile();
std::unique_ptr<programs::Family> plv5000_family();

}  // namespace atv_family
