#pragma once
// The family of the scatter-socket programs: the EPROM-style family with the scatter
// socket's parts (sim/chips/mcu/scatter_mcu) in the simulated socket, a blank part of the
// selected type unless DEVPROG_SIM_CHIP names one.

#include <memory>
#include <span>
#include <string>

#include "mcu_eprom_family/family.hpp"

namespace scatter {

// `models`: the chip-model name of each type in table order (empty: the type name in
// lower case, letters and digits up to its first "/").
std::unique_ptr<programs::Family> scatter_family(std::string deliverable, const mcu_eprom_family::McuTables& tables,
                                                 mcu_eprom_family::ModuleMaker make,
                                                 mcu_eprom_family::ScreenMaker screens,
                                                 std::span<const char* const> models = {});

}  // namespace scatter
