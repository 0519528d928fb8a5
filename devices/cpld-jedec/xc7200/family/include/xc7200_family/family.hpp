#pragma once
// The family of xc7200-epld and xc73108-epld.

#include <memory>

#include "programs/family.hpp"
#include "xc7200/types.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace xc7200_family {

shell::ProgramProfile xc7200_profile(xc7200::Program program);
std::unique_ptr<programs::Family> xc7200_family(xc7200::Program program);

}  // namespace xc7200_family
