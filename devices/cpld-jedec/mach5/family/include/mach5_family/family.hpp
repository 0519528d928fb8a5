#pragma once
// The family of cpld-mach5.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace mach5_family {

shell::ProgramProfile mach5_profile();
std::unique_ptr<programs::Family> mach5_family();

}  // namespace mach5_family
