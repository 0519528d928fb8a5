#pragma once
// The family and main menu of pml2852-pld and pml2552-pld: the fuse-link family with
// the PML module of the program's variant, its listings and its blank part.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace pml_family {

// `deliverable` is "pml2852-pld" or "pml2552-pld".
std::unique_ptr<programs::Family> pml_family(const std::string& deliverable);
shell::ProgramProfile pml_profile(const std::string& deliverable);

}  // namespace pml_family
