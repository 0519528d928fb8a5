#pragma once
// The family of atf1500-cpld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace atf1500_family {

shell::ProgramProfile atf1500_profile();
std::unique_ptr<programs::Family> atf1500_family();

}  // namespace atf1500_family
