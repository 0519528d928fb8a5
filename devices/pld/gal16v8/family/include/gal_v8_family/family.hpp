#pragma once
// The V8 gang family of gal16v8-pld and gal20v8-pld.

#include <memory>
#include <string>

#include "programs/family.hpp"
#include "shell/program_profile.hpp"

namespace gal_v8_family {

// The frame both programs share, with the program's banner and selection by its name.
shell::ProgramProfile v8_profile(std::string deliverable);

// The family of gal16v8-pld or gal20v8-pld: their module preset and tables by the name.
std::unique_ptr<programs::Family> v8_family(std::string deliverable);

}  // namespace gal_v8_family
