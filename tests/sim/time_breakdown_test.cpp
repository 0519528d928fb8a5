#include "sim/time_breakdown.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "sim/programmer.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::TimeLine;
using sim_test::write_latch;

constexpr std::uint16_t kBase = 0x2E0;

std::uint64_t sum(const std::vector<TimeLine>& lines) {
  std::uint64_t ns = 0;
  for (const TimeLine& l : lines) ns += l.ns;
  return ns;
}

TEST(TimeMarks, EachNamedWaitKeepsItsOwnReadAndJumpAndTheRestIsTransfersReadsAndOtherWaits) {
  sim::SimConfig config;
  config.transfer_ns = 1000;
  config.clock_read_ns = 100;
  sim::SimulatedProgrammer p(config);
  platform::Clock& clock = p.clock();
  clock.wait_step_ns(50'000, "dly50u");  // before the marks: not in the breakdown
  write_latch(p, kBase, 0xE0, 0x00);

  const sim::TimeMarks marks(p);
  write_latch(p, kBase, 0xE0, 0x01);                      // two transfers
  for (int i = 0; i < 3; ++i) clock.wait_step_ns(100'000, "dly01m");
  clock.wait_step_ns(10'000, "pulse floor");
  clock.wait_step_ns(50'000, "dly50u");
  clock.wait_ns(2'000);                                   // a read and a wait nothing named
  clock.now_ns();                                         // a poll
  clock.wait_until_ns(clock.peek_ns() + 700);             // a jump alone
  clock.wait_step_ns(50, "dly10u");                       // shorter than its read: no jump

  const std::vector<TimeLine> expected = {
      {"dly50u", 1, 50'000}, {"dly01m", 3, 300'000}, {"pulse floor", 1, 10'000}, {"dly10u", 1, 100},
      {sim::kOtherWaits, 0, 1'900 + 700}, {sim::kPortTransfers, 2, 2'000}, {sim::kClockReads, 2, 200}};
  EXPECT_EQ(marks.lines(), expected);
  EXPECT_EQ(marks.elapsed_ns(), 300'000u + 10'000 + 50'000 + 100 + 2'600 + 2'000 + 200);
  EXPECT_EQ(sum(marks.lines()), marks.elapsed_ns());
}

TEST(TimeMarks, NoTimeGivesTransfersAndReadsOfNothing) {
  sim::SimulatedProgrammer p;
  const sim::TimeMarks marks(p);
  const std::vector<TimeLine> expected = {{sim::kPortTransfers, 0, 0}, {sim::kClockReads, 0, 0}};
  EXPECT_EQ(marks.lines(), expected);
  EXPECT_EQ(marks.elapsed_ns(), 0u);
}

}  // namespace
