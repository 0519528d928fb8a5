#pragma once
// The family of cpld-xc9500.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace xc9500_family {

shell::ProgramProfile xc9500_profile();
std::unique_ptr<programs::Family> xc9500_family();

}  // namespace xc9500_family
