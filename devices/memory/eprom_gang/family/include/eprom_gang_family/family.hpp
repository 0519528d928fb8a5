#pragma once
// The four-socket EPROM family: eprom-32pin's offers to a program run (its type set-up,
// the module over the shared engine, the adaptor with four parts of the selected type in
// the simulated socket, the operation menus and the speed menu).

#include <memory>

#include "programs/family.hpp"

namespace eprom_gang_family {

std::unique_ptr<programs::Family> eprom32_family();

}  // namespace eprom_gang_family
