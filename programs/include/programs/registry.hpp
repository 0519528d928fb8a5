#pragma once
// The programs an executable carries: one entry per program folder it links, listed at
// configure time (CMake writes program_entries()).

#include <memory>
#include <span>
#include <string_view>

#include "programs/family.hpp"
#include "shell/program_profile.hpp"

namespace programs {

struct ProgramEntry {
  std::string_view name;
  shell::ProgramProfile (*profile)();
  std::unique_ptr<Family> (*family)();
};

std::span<const ProgramEntry> program_entries();
// The entry of the program this executable is (written for the programs' executables only).
const ProgramEntry& deliverable();

// The profile with the type set-up its family offers; nullptr for a name that has no entry.
const shell::ProgramProfile* profile_for(std::string_view deliverable);
std::span<const shell::ProgramProfile* const> all_profiles();
// A new family object for one run; nullptr for a name that has no entry.
std::unique_ptr<Family> family_for(std::string_view deliverable);

}  // namespace programs
