#pragma once
// The family and profile of cy7c361-pld.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace cy7c361_family {

std::unique_ptr<programs::Family> cy7c361_family();
shell::ProgramProfile cy7c361_profile();

}  // namespace cy7c361_family
