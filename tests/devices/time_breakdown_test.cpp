// The breakdown of a program run's simulated time sums to the time elapsed, for drivers
// of different kinds: the four-socket EPROM engine (the steps it names), the
// PLS100 links (a pulse floor waited directly), the memory card (status polling).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eprom32_rig.hpp"
#include "fuse_link_rig.hpp"
#include "memory_card_rig.hpp"
#include "pls100/links.hpp"
#include "port/delays.hpp"
#include "sim/time_breakdown.hpp"
#include "pls100/port_profile.hpp"

namespace {

using sim::TimeLine;

const TimeLine* line(const std::vector<TimeLine>& lines, const std::string& step) {
  for (const TimeLine& l : lines)
    if (l.step == step) return &l;
  return nullptr;
}

std::uint64_t sum(const std::vector<TimeLine>& lines) {
  std::uint64_t ns = 0;
  for (const TimeLine& l : lines) ns += l.ns;
  return ns;
}

// Every delay routine's line lasts its count of the routine's nominal time.
void expect_routines_at_nominal(const std::vector<TimeLine>& lines) {
  for (int id = 0; id < port::kFactorCount; ++id) {
    const auto d = port::DelayId(id);
    if (const TimeLine* l = line(lines, std::string(port::delay_name(d)))) {
      EXPECT_EQ(l->ns, l->count * port::nominal_ns(d)) << l->step;
    }
  }
}

// The engine names its steps: the power-up waits (4 x 200 ms to program, 200 ms to
// verify), one QUICK pulse of 0.1 ms a byte, the power-down waits (2 x 200 ms to program,
// 200 ms to verify, each with the 500 ms before the latches go idle).
TEST(TimeBreakdown, Eprom32ProgramAndVerifySumToTheTimeByTheEnginesSteps) {
  constexpr std::uint32_t kBytes = 0x100;
  eprom32_test::Eprom32Rig rig(0x20000, 0, 0, 2);  // QUICK: 0.1 ms pulses
  rig.zone = {0, kBytes - 1, 0, 0x20000};
  rig.load(eprom32_test::random_bytes(kBytes, 5));
  const sim::TimeMarks marks(rig.programmer);
  ASSERT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
  ASSERT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), 0);

  const std::vector<TimeLine> lines = marks.lines();
  EXPECT_EQ(sum(lines), marks.elapsed_ns());
  const TimeLine* transfers = line(lines, sim::kPortTransfers);
  ASSERT_TRUE(transfers);
  const std::vector<TimeLine> expected = {{"power-up", 1000, 1'000'000'000},
                                          {"program pulse", kBytes, kBytes * 100'000},
                                          {"power-down", 1600, 1'600'000'000},
                                          *transfers,
                                          {sim::kClockReads, 0, 0}};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(rig.view->cells(0)->pulses(), int(kBytes)) << "the part took one pulse a byte";
}

TEST(TimeBreakdown, Pls100LinksSumToTheTimeWithTheirPulseFloorsNamed) {
  fuse_link_test::AddressedRig r("pls100-fpla", pls100::port_profile(), "pls100");
  pls100::Pls100Links links(*r.port, r.work);
  const std::string map = fuse_link_test::half_blown(pls100::kFuses, 11);
  r.load(map);
  const sim::TimeMarks marks(r.programmer);
  ASSERT_EQ(links.progop(), 0);
  ASSERT_EQ(links.verifyop(), 0);

  const std::vector<TimeLine> lines = marks.lines();
  EXPECT_EQ(sum(lines), marks.elapsed_ns());
  expect_routines_at_nominal(lines);
  const TimeLine* floors = line(lines, "pulse floor");
  ASSERT_TRUE(floors);
  EXPECT_EQ(floors->ns, floors->count * pls100::kPulseFloorNs);
  EXPECT_EQ(line(lines, sim::kOtherWaits), nullptr) << "every wait is named";
}

TEST(TimeBreakdown, MemoryCardEraseAndProgramSumToTheTimeWithTheStatusPollsAsTransfers) {
  memory_card_test::CardRig rig("card:srflash+size=0x200000");
  const memory_card::CardRow& row = rig.row(memory_card_test::kIntel, 3);  // 16 x 128K
  rig.load(0, eprom32_test::random_bytes(0x200, 9));
  const sim::TimeMarks marks(rig.programmer);
  ASSERT_EQ(rig.engine.erase(row, {}, memory_card::EraseCaller::Menu).code, 0);
  ASSERT_EQ(rig.engine.program(row, {0, 0x1FF, 0, 0x1FFFFF}, rig.buffer, 11).code, 0);
  ASSERT_EQ(rig.engine.verify(row, {0, 0x1FF, 0, 0x1FFFFF}, rig.buffer).code, 0);

  const std::vector<TimeLine> lines = marks.lines();
  EXPECT_EQ(sum(lines), marks.elapsed_ns());
  expect_routines_at_nominal(lines);
  const TimeLine* transfers = line(lines, sim::kPortTransfers);
  ASSERT_TRUE(transfers);
  EXPECT_EQ(transfers->ns, transfers->count * rig.programmer.config().transfer_ns);
}

}  // namespace
