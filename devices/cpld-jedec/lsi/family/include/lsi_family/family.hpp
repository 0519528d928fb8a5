#pragma once
// The family of lsi1000-cpld, lsi2000-cpld and lsi3000-cpld: one family, the program's
// pair by its name.

#include <memory>
#include <string_view>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace lsi_family {

shell::ProgramProfile lsi_profile(std::string_view deliverable);
std::unique_ptr<programs::Family> lsi_family(std::string_view deliverable);

// The simulated part's name of a type name ("pLSI1016" -> "plsi1016").
std::string part_model(std::string_view type_name);

}  // namespace lsi_family
