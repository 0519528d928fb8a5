#pragma once
// The four-socket EPROM programs' runs on simulated parts, whose key 2 fills the main
// buffer.

#include <cstdint>
#include <random>
#include <string>

#include "frame_fixture.hpp"

namespace gang_eprom_test {

// What key 2 writes: `byte` at every address (the bytes of mt19937(seed) where negative)
// over the first `bytes` of the buffer (all of it where 0); the zone marked changed
// after it where `marks_change`.
struct BufferFill {
  int byte = -1;
  unsigned seed = 0;
  std::uint32_t bytes = 0;
  bool marks_change = false;
};

// The run opens the simulator itself, on the parts DEVPROG_SIM_CHIP names (blank parts
// of the selected type when `chips` is empty), and key 2 fills its buffer.
inline void on_simulated_parts(frame_test::ProgramRun& run, const std::string& chips, BufferFill fill) {
  run.opens_own_bus = true;
  if (!chips.empty()) run.environment["DEVPROG_SIM_CHIP"] = chips;
  run.before_run = [fill](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [fill](shell::Program& q) {
      std::mt19937 random(fill.seed);
      console::Buffer& b = q.buffers().main;
      const std::uint32_t end = fill.bytes ? fill.bytes : b.BufferLength();
      for (std::uint32_t a = 0; a < end; ++a) b.WriteToBuffer(fill.byte < 0 ? random() & 0xFF : fill.byte, a);
      if (fill.marks_change) q.zones().change_flag = 1;
    });
  };
}

// A run of `deliverable` so prepared.
struct SimulatedRun {
  SimulatedRun(const std::string& deliverable, const std::string& chips, BufferFill fill) : run(deliverable) {
    on_simulated_parts(run, chips, fill);
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  frame_test::ProgramRun run;
};

}  // namespace gang_eprom_test
