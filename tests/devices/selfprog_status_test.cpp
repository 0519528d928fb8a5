// The status lines of a self-programming part count only when three reads 1 ms apart all
// show them active: a line that flickers for one read is not taken, the wait goes on.
#include <gtest/gtest.h>

#include <vector>

#include "port/delays.hpp"
#include "sram_selfprog/status_wait.hpp"
#include "mc68705/port_profile.hpp"

namespace {

class StepClock final : public platform::Clock {
 public:
  std::uint64_t now_ns() const override { return now; }
  void wait_until_ns(std::uint64_t deadline) override {
    if (deadline > now) now = deadline;
  }
  std::uint64_t now = 0;
};

// A line that reads active on the reads whose index is in `active`.
struct ScriptedLine {
  std::vector<bool> active;
  std::size_t reads = 0;
  bool read() {
    const bool a = reads < active.size() && active[reads];
    ++reads;
    return a;
  }
};

struct StatusWait : ::testing::Test {
  StepClock clock;
  port::TickWords words;
  port::DelayProfile profile = mc68705::port_profile().delays;
  port::Delays delays{clock, words, profile};
  StatusWait() { words.FACT = profile.stored_factors(); }
};

TEST_F(StatusWait, ALineActiveForFewerThanThreeReadsIsNotTaken) {
  struct Case {
    std::vector<bool> active;
    bool taken;
    std::size_t reads;
  };
  for (const Case& c : {Case{{true, false, true}, false, 2}, Case{{true, true, false}, false, 3},
                        Case{{false, true, true}, false, 1}, Case{{true, true, true}, true, 3}}) {
    ScriptedLine line{c.active};
    const std::uint64_t start = clock.now;
    EXPECT_EQ(sram_selfprog::debounced([&] { return line.read(); }, delays), c.taken);
    EXPECT_EQ(line.reads, c.reads);
    EXPECT_GE(clock.now - start, (c.reads - 1) * 1'000'000u);
  }
}

TEST_F(StatusWait, AOneReadFlickerDoesNotEndTheWait) {
  // Pass 1: active on its first read only; pass 2: inactive; pass 3: held for three reads.
  ScriptedLine line{{true, false, false, true, true, true}};
  int passes = 0;
  EXPECT_EQ(sram_selfprog::wait_for_line([&] { return line.read(); }, 10, [&] { ++passes; }, {}, delays),
            sram_selfprog::Wait::Seen);
  EXPECT_EQ(passes, 3);

  ScriptedLine flicker{{true, false, true, false, true, false}};
  EXPECT_EQ(sram_selfprog::wait_for_line([&] { return flicker.read(); }, 3, {}, {}, delays),
            sram_selfprog::Wait::TimedOut);
}

}  // namespace
