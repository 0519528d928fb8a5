#pragma once
// The family of mapl-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace mapl_family {

shell::ProgramProfile mapl_profile();
std::unique_ptr<programs::Family> mapl_family();

}  // namespace mapl_family
