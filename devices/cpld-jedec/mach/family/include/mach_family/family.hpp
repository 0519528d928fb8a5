#pragma once
// The family of mach-cpld.

#include <memory>

#include "programs/family.hpp"
#include "shell/program_profile.hpp"

namespace mach_family {

shell::ProgramProfile mach_profile();
std::unique_ptr<programs::Family> mach_family();

}  // namespace mach_family
