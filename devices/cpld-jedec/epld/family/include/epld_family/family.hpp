#pragma once
// The families of ep1810-epld, ep324-epld and ep1210-epld: one form, the program's
// tables, geometry, driver, report and simulated part as data.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace epld_family {

shell::ProgramProfile epld_profile(std::string deliverable);
std::unique_ptr<programs::Family> ep1810_family();
std::unique_ptr<programs::Family> ep324_family();
std::unique_ptr<programs::Family> ep1210_family();

}  // namespace epld_family
