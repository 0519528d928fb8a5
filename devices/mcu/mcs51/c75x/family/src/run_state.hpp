#pragma once
// What one run of 87c751-mcu keeps beside the frame: the key table, the module's device,
// the selected type and the zone.

#include "c75x/device.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "operations/desk.hpp"
#include "shell/program.hpp"

namespace c75x_family {

struct RunState {
  mcs51_encryption::KeyTable key{c75x::kKeyHeld};
  shell::Program* program = nullptr;
  c75x::Device* device = nullptr;  // the module's, once it is made

  const c75x::TypeRow* type() const {
    return program ? c75x::row(program->selection().mfgno, program->selection().typno) : nullptr;
  }
  mcu_eprom::Zone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }
};

// The type's menu lines (P with its auto line, L, E) and the key box.
void draw_type_lines(console::Console& console, const RunState& state);
// The main-menu commands A, L and E; false for a key the type has not.
bool device_command(RunState& state, operations::Desk& desk, std::uint16_t key);
// X then y: the signature read, for the types of the fourth adaptor only.
void signature_menu(RunState& state, operations::Desk& desk);

}  // namespace c75x_family
