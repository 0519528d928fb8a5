#pragma once
// The profiles of the deliverables that are built.

#include <span>
#include <string_view>

#include "shell/program_profile.hpp"

namespace programs {

// nullptr for a name that has no profile.
const shell::ProgramProfile* profile_for(std::string_view deliverable);
std::span<const shell::ProgramProfile* const> all_profiles();

// One per deliverable folder.
shell::ProgramProfile tms370_mcu();
shell::ProgramProfile gal16v8_pld();
shell::ProgramProfile eprom_32pin();
shell::ProgramProfile gal20v8_pld();

}  // namespace programs
