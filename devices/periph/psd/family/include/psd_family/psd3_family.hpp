#pragma once
// The family of psd3xx-periph: the type set-up over the PSD3xx table of both makers
// (the image laid into the buffer whenever a type is chosen), the module, a blank part
// of the selected type in the simulated adaptor, the area-by-area operation menus, the
// device display and compare, and key E's configuration editors.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace psd_family {

std::unique_ptr<programs::Family> psd3_family();
shell::ProgramProfile psd3_profile();

}  // namespace psd_family
