#pragma once
// The family of epx780-cpld and its profile.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace epx_family {

shell::ProgramProfile epx_profile();
std::unique_ptr<programs::Family> epx_family();

}  // namespace epx_family
