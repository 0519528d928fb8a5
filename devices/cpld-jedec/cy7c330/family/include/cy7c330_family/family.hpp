#pragma once
// The family of cy7c330-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace cy7c330_family {

shell::ProgramProfile cy7c330_profile();
std::unique_ptr<programs::Family> cy7c330_family();

}  // namespace cy7c330_family
