#pragma once
// The family of cy7c370-cpld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace cy7c370_family {

shell::ProgramProfile cy7c370_profile();
std::unique_ptr<programs::Family> cy7c370_family();

}  // namespace cy7c370_family
