#pragma once
// The operation screens of eprom-emulator: program with its verify step, read, verify,
// compare and blank check, each telling where to set SW1, and the display.

#include <functional>

#include "emulator/module.hpp"
#include "operations/sets.hpp"

namespace programs::eprom_emulator {

// What the screens ask of the module beyond the frame's calls; nothing while it is not made.
struct ModuleHooks {
  std::function<emulator::EmulatorModule*()> module;
};
operations::ScreenSet emulator_screens(ModuleHooks hooks);

}  // namespace programs::eprom_emulator
