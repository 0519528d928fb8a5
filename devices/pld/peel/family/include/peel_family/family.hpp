#pragma once
// The family of peel22cv10 and peel18cv8: the PEEL module, the simulated four-socket
// adaptor of the selected type, the programs' own four-column screens, the fuse map with
// the PEEL editors, and the frame both profiles share.

#include <memory>
#include <string>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace peel_family {

shell::ProgramProfile peel_profile(std::string deliverable);
std::unique_ptr<programs::Family> peel_family(std::string deliverable);

}  // namespace peel_family
