#pragma once
// The MAX 7000E family of epm7128e-7160e and epm7192e-7256e.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace max7000e_family {

shell::ProgramProfile max7000e_profile(const std::string& deliverable);
std::unique_ptr<programs::Family> max7000e_family(const std::string& deliverable);

}  // namespace max7000e_family
