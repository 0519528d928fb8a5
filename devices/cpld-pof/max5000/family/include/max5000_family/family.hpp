#pragma once
// The MAX 5000 family of max5000-cpld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace max5000_family {

shell::ProgramProfile max5000_profile();
std::unique_ptr<programs::Family> max5000_family();

}  // namespace max5000_family
