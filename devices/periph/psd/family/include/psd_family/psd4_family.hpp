#pragma once
// The family of psd4xx-periph: the type set-up over the PSD4xx/PSD5xx table, the module,
// a blank part of the selected type in the simulated adaptor, the area-by-area operation
// menus behind the device check, and the device display and compare.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace psd_family {

std::unique_ptr<programs::Family> psd4_family();
shell::ProgramProfile psd4_profile();

}  // namespace psd_family
