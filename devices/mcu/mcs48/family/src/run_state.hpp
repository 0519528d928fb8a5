#pragma once
// What one run of 8748-mcu keeps beside the frame: the program and the gang; the
// screens work on it.

#include <optional>

#include "mcs48/gang.hpp"
#include "shell/program.hpp"

namespace mcs48_family {

struct RunState {
  shell::Program* program = nullptr;
  mcs48::Gang* gang = nullptr;  // the module's, once it is made

  std::optional<mcs48::Selected> selected() const {
    if (!program) return std::nullopt;
    return mcs48::select(program->selection().typno);
  }
  mcu_eprom::Zone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }
};

operations::ScreenSet gang_screens(RunState& state);

}  // namespace mcs48_family
