#pragma once
// The family of atf22v10-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace atf22v10_family {

shell::ProgramProfile atf22v10_profile();
std::unique_ptr<programs::Family> atf22v10_family();

}  // namespace atf22v10_family
