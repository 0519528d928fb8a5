#pragma once
// The family of cy7c27x-prom: CYPRESS with the CY7C270 and CY7C276, the module, a blank
// part of the selected type unless DEVPROG_SIM_CHIP names one, the screens, the control
// word in the target zone's checksum and its menu (key I).

#include <memory>

#include "programs/family_frame.hpp"
#include "shell/program_profile.hpp"

namespace cy7c27x_family {

std::unique_ptr<programs::Family> family();
shell::ProgramProfile profile();

}  // namespace cy7c27x_family
