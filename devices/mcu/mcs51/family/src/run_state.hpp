#pragma once
// What one run of 87c51-mcu keeps beside the frame: the key table, the option byte, the
// gang, and the selected type; the screens of the family work on it.

#include <cstdint>
#include <optional>

#include "mcs51/gang.hpp"
#include "mcs51/types.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "shell/program.hpp"

namespace mcs51_family {

struct RunState {
  mcs51_encryption::KeyTable key{64};
  std::uint8_t option_data = 0xFF;
  shell::Program* program = nullptr;
  mcs51::Gang* gang = nullptr;  // the module's, once it is made

  std::optional<mcs51::Selected> selected() const {
    if (!program) return std::nullopt;
    return mcs51::select(program->selection().mfgno, program->selection().typno);
  }
  mcu_eprom::Zone zone() const {
    const shell::ZoneGlobals& z = program->zones();
    return {z.bufstart, z.bufend, z.devstart, z.devend + 1};
  }
};

// The status zone's box of the key table: rows 7 to 10 from column 40, 1Fh; hidden
// (7Fh) for a type without one.
void draw_key_box(console::Console& console, const RunState& state);
// The type's menu lines: L with O for DALLAS, E by the type.
void draw_menu_lines(console::Console& console, const mcs51::Selected& t);

}  // namespace mcs51_family
