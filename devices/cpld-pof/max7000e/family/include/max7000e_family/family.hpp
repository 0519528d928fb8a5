#pragma once
// The MAX 7000E family of epm7128e-7160e and epm7192e-7256e.

#include <memory>
#include <string>

#include "programs/family.hpp"
#include "shell/program_profile.hpp"

namespace max7000e_family {

shell::ProgramProfile max7000e_profile(const std::string& deliverable);
std::unique_ptr<programs::Family> max7000e_family(const std::string& deliverable);

}  // namespace max7000e_family
