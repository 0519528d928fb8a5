#pragma once
// The EPS464 family of eps464-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace eps464_family {

shell::ProgramProfile eps464_profile();
std::unique_ptr<programs::Family> eps464_family();

}  // namespace eps464_family
