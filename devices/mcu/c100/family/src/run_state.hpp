#pragma once
// What one run of 97c100-mcu keeps beside the frame: the key table and the module's
// device.

#include "c100/device.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "operations/desk.hpp"
#include "shell/program.hpp"

namespace c100_family {

struct RunState {
  mcs51_encryption::KeyTable key{c100::kKeyBytes};
  shell::Program* program = nullptr;
  c100::Device* device = nullptr;  // the module's, once it is made

  mcu_eprom::Zone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }
};

// The main-menu commands E, L and A; false for another key.
bool device_command(RunState& state, operations::Desk& desk, std::uint16_t key);

}  // namespace c100_family
