#pragma once
// The MAX 7000 family of epm7032-cpld and epm7000-cpld.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace max7000_family {

shell::ProgramProfile max7000_profile(const std::string& deliverable);
std::unique_ptr<programs::Family> max7000_family(const std::string& deliverable);

}  // namespace max7000_family
