#pragma once
// eeprom-28c256's offers to a run: the type set-up over the 227 names, the gang EEPROM
// engine as the module, four parts of the selected type on the simulated adaptor
// (unless DEVPROG_SIM_CHIP names them), and the gang screens.

#include <memory>
#include <optional>
#include <string_view>

#include "eeprom_gang/types.hpp"
#include "programs/family.hpp"

namespace eeprom_gang_family {

std::unique_ptr<programs::Family> eeprom_gang_family();

// The simulated part model of a type, for the types the simulator has; nothing else.
std::optional<std::string_view> model_of(const eeprom_gang::TypeChoice& type);

}  // namespace eeprom_gang_family
