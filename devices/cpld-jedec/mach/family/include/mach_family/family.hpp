#pragma once
// The family of mach-cpld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace mach_family {

shell::ProgramProfile mach_profile();
std::unique_ptr<programs::Family> mach_family();

}  // namespace mach_family
