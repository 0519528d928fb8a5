#pragma once
// A headless run of an EPROM-style MCU program with one simulated part of
// sim/chips/mcu/byte_eprom_mcu in the socket: `type_keys` choose its type first, key 1
// fills the whole buffer with `byte` (random bytes of `seed` when negative), key 2 clears it.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/byte_eprom_mcu.hpp"

namespace frame_test {

struct ByteEpromRun {
  ByteEpromRun(const std::string& deliverable, const std::string& chip, int byte, unsigned seed,
               const std::string& type_keys = "")
      : run(deliverable) {
    auto model = sim::chips::make_byte_eprom_mcu_part(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [byte, seed](shell::Program& p) {
      p.set_menu(shell::MenuAction::DosShell, [byte, seed](shell::Program& q) {
        std::mt19937 random(seed);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
      // Key 2 clears the buffer: a read afterwards shows what the part holds.
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(0x00, a);
      });
    };
    run.keys.text(type_keys + "1");
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  void keys(const std::string& k) {
    run.keys.text(k);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  ProgramRun run;
  sim::chips::ByteEpromMcu* part = nullptr;
};

}  // namespace frame_test
