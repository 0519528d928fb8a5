#pragma once
// A whole program run with one simulated part in the socket (none: an empty socket);
// key 2 fills the buffer's first 4 KB with one byte, or random bytes of a seed.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "frame_fixture.hpp"

namespace frame_test {

template <class Chip>
struct PartRun {
  PartRun(const std::string& deliverable, std::unique_ptr<Chip> model, int byte, unsigned seed) : run(deliverable) {
    run.keys.set_idle_polls(10'000'000);  // every byte of a walk polls the keyboard for ESC
    part = model.get();
    if (model) run.programmer.plug(std::move(model));
    run.before_run = [byte, seed](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte, seed](shell::Program& q) {
        std::mt19937 random(seed);
        for (std::uint32_t a = 0; a < 0x1000; ++a) q.buffers().main.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  void run_keys(const std::string& keys) {
    run.keys.text(keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  // Every latch idle (the LED may show the last success).
  void expect_unpowered() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
  }

  ProgramRun run;
  Chip* part = nullptr;
};

}  // namespace frame_test
