#pragma once
// The operation screens of eprom-emulator: program with its verify step, read, verify,
// compare and blank check, each telling where to set SW1, and the display.

#include <functional>

#include "emulator/module.hpp"
#include "operations/sets.hpp"

namespace programs::eprom_emulator {

// What the screens ask of the module beyond the frame's calls; nothing while it is not made.
// `sw1_answered` is told, at the key that answers a line asking the user to turn SW1, the
// position asked (true: RD).
struct ModuleHooks {
  std::function<emulator::EmulatorModule*()> module;
  std::function<void(bool read)> sw1_answered;
};
operations::ScreenSet emulator_screens(ModuleHooks hooks);

}  // namespace programs::eprom_emulator
