#pragma once
// The family of cpld-mach5.

#include <memory>

#include "programs/family.hpp"
#include "shell/program_profile.hpp"

namespace mach5_family {

shell::ProgramProfile mach5_profile();
std::unique_ptr<programs::Family> mach5_family();

}  // namespace mach5_family
