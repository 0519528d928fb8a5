#pragma once
// The family of memory-card: the type set-up over the card tables (the status zone's
// card lines, the main menu's kind rules), the card module, a blank card of the
// selected type in the simulated adaptor, and the operation menus of the main memory
// with the attribute memory's sub-menu.

#include <memory>

#include "programs/family.hpp"

namespace shell {
struct ProgramProfile;
}  // namespace shell

namespace memory_card_family {

std::unique_ptr<programs::Family> card_family();
shell::ProgramProfile card_profile();

}  // namespace memory_card_family
