#pragma once
// What one run of mcu-87c552 keeps beside the frame: the key table, the option byte,
// the module's device, the selected type and the zone.

#include <cstdint>
#include <functional>
#include <optional>

#include "mcs51_encryption/key_table.hpp"
#include "mcu552/device.hpp"
#include "mcu552/types.hpp"
#include "operations/desk.hpp"
#include "operations/sets.hpp"
#include "shell/program.hpp"

namespace mcu552_family {

struct RunState {
  mcs51_encryption::KeyTable key{mcu552::kKeyHeld};
  std::uint8_t option_data = 0xFF;
  shell::Program* program = nullptr;
  mcu552::Device* device = nullptr;  // the module's, once it is made

  std::optional<mcu552::Selected> selected() const {
    if (!program) return std::nullopt;
    return mcu552::select(program->selection().mfgno, program->selection().typno);
  }
  mcu_eprom::Zone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }
};

// The type-dependent main-menu lines and the encryption box.
void set_menu_lines(console::Console& console, const RunState& state);
void draw_key_box(console::Console& console, const RunState& state);

// The main-menu commands L, E, O and A; false for a key the type has not.
bool device_command(RunState& state, operations::Desk& desk, std::uint16_t key);
void signature_menu(RunState& state, operations::Desk& desk);

// Compare and display in words while word_type() holds, else the set's byte screens.
void use_word_forms(operations::ScreenSet& set, std::function<bool()> word_type);

}  // namespace mcu552_family
