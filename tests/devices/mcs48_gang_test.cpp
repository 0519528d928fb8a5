// The MCS-48 gang module on four simulated MCS-48 parts: program, verify, read and blank
// check per socket, the pulse loop with its over-program pulse, every type's voltages
// and lines, empty sockets, ESC, and the security bit.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "mcs48/gang.hpp"
#include "mcs48/port_profile.hpp"
#include "mcs48/types.hpp"
#include "mcu_eprom/engine.hpp"
#include "sim/chips/mcu/mcs48.hpp"

namespace {

using gang_rig::EscAfter;

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip)
      : device_rig::Rig("8748-mcu", {.part = chip, .fill = 0x00}), t(*mcs48::select(type)) {
    std::mt19937 random(7);
    for (std::uint32_t a = 0; a < t.row->size; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    zone = {0, t.row->size - 1, 0, t.row->size};
  }
  const sim::chips::Mcs48Chip& part(int s) const { return *gang_part->chip(s); }
  int wrong_bytes(int s) const {
    int wrong = 0;
    for (std::uint32_t a = zone.devstart; a <= zone.bufend; ++a) wrong += part(s).cell(a) != buffer.ReadBuffer(a);
    return wrong;
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  mcs48::Selected t;
  mcu_eprom::Zone zone;
  mcs48::Gang gang{*port, console};
  sim::chips::Mcs48Gang* gang_part = part_as<sim::chips::Mcs48Gang>();
};

TEST(Mcs48Gang, ErasedPartsBlankCheckAsZeroThenProgramVerifyAndRead) {
  Rig r(1, "8748h");
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.gang.blankop(r.t, s, r.zone), 0) << s;
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer), 0);
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << s;
    EXPECT_EQ(r.wrong_bytes(s), 0) << s;
    EXPECT_EQ(r.gang.verifyop(r.t, s, r.zone, r.buffer), 0) << s;
  }
  EXPECT_EQ(r.gang.blankop(r.t, 2, r.zone), 1);
  EXPECT_TRUE(r.gang.results().failed[2]);
  console::Buffer copy{std::vector<std::uint8_t>(0x10000, 0xFF), {0x2000, 0}};
  EXPECT_EQ(r.gang.readop(r.t, r.zone, copy), 0);
  for (std::uint32_t a = 0; a < r.t.row->size; ++a) ASSERT_EQ(copy.ReadBuffer(a), r.buffer.ReadBuffer(a)) << a;
  r.expect_idle();
}

// Every type on its own voltages and lines: the parts' rules and program modes differ
// by group, the 8742 takes 20 V and its pin-25 strobes.
class Mcs48Types : public ::testing::TestWithParam<int> {};

TEST_P(Mcs48Types, ProgramsAndVerifiesItsTypeWithoutBreach) {
  Rig r(GetParam(), mcu_eprom::model_name(mcs48::select(GetParam())->row->name));
  r.zone.bufend = 0x2F;
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer), 0);
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << s;
    EXPECT_EQ(r.wrong_bytes(s), 0) << s;
    EXPECT_EQ(r.gang.verifyop(r.t, s, r.zone, r.buffer), 0) << s;
  }
  r.expect_idle();
}

INSTANTIATE_TEST_SUITE_P(AllTypes, Mcs48Types, ::testing::Range(0, 10));

// Socket 1's byte takes at its third pulse and gets one 3 ms over-program pulse; the
// cycles go to all four sockets, so each sees every retry of every socket.
TEST(Mcs48Gang, ThirdPulseGetsThreeMillisecondsOverProgramAndEverySocketSeesIt) {
  Rig r(1, "8748h:blank+pulses=3,blank,blank,blank");
  r.zone.bufend = 0;
  r.buffer.WriteToBuffer(0x5A, 0);
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer), 0);
  constexpr std::uint64_t kMs = 1'000'000;
  const std::vector<std::uint64_t>& widths = r.part(0).pulses_at(0);
  ASSERT_EQ(widths.size(), 10u) << "socket 1: 3 + over; sockets 2-4: 1 + over each";
  std::vector<int> ms;
  for (const std::uint64_t w : widths) ms.push_back(int((w + kMs / 2) / kMs));
  EXPECT_EQ(ms, (std::vector<int>{1, 1, 1, 3, 1, 1, 1, 1, 1, 1}));
  for (int s = 1; s < 4; ++s) EXPECT_EQ(r.part(s).pulses_at(0).size(), widths.size()) << s;
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.part(s).cell(0), 0x5A);
}

// An empty socket, a cell that never takes and an open select line fail their sockets
// at their addresses after 20 pulses; the others are programmed to the end.
TEST(Mcs48Gang, FailingSocketsStopAloneAndTheOthersGoOn) {
  Rig r(2, "8749h:blank,-,blank+stuck=0x123.4,blank+open");
  r.buffer.WriteToBuffer(0x10, 0x123);
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer), 0);
  const mcs48::SocketResults& res = r.gang.results();
  EXPECT_FALSE(res.failed[0]);
  EXPECT_EQ(r.wrong_bytes(0), 0);
  EXPECT_TRUE(res.failed[1]);
  EXPECT_TRUE(res.failed[2]);
  EXPECT_EQ(res.address[2], 0x123u);
  EXPECT_EQ(r.part(2).pulses_at(0x124).size(), 2u) << "socket 1 and its over-program pulse only";
  EXPECT_TRUE(res.failed[3]);
  std::uint32_t first = 0;
  while (r.buffer.ReadBuffer(first) == 0xFF) ++first;
  EXPECT_EQ(res.address[1], first);
  EXPECT_EQ(res.address[3], first);
  EXPECT_EQ(r.gang.verifyop(r.t, 1, r.zone, r.buffer), 1);
  EXPECT_EQ(r.gang.results().address[1], first);
  r.expect_idle();
}

TEST(Mcs48Gang, EscStopsEveryWalkWithEverySocketFailedAndThePartsUnpowered) {
  Rig r(3, "8750h");
  EscAfter esc(3);
  r.port->checks.set_keys(&esc);
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer), 1);
  EXPECT_TRUE(r.gang.aborted());
  EXPECT_TRUE(r.gang.results().all_failed());
  EXPECT_EQ(r.gang.results().address[0], 0x300u);
  r.expect_idle();
  esc.polls = 1;
  r.gang.results().clear();
  EXPECT_EQ(r.gang.verifyop(r.t, 0, r.zone, r.buffer), 1);
  EXPECT_TRUE(r.gang.results().all_failed());
  r.expect_idle();
}

TEST(Mcs48Gang, SecurityBitTakesInEverySocketThatHoldsAPart) {
  Rig r(6, "8742ah49ah:blank,blank,-,blank");
  r.gang.security(r.t);
  const mcs48::SocketResults& res = r.gang.results();
  EXPECT_FALSE(res.failed[0] || res.failed[1] || res.failed[3]);
  EXPECT_TRUE(res.failed[2]);
  EXPECT_TRUE(r.part(0).secured());
  EXPECT_EQ(r.part(0).security_pulses(), mcs48::kSecurityPulses);
  EXPECT_EQ(r.part(0).cell(0x1F), 0x00) << "the array is untouched";
  r.expect_idle();
}

TEST(Mcs48Gang, TypeWithoutSecurityBitIsRefusedUndriven) {
  Rig r(1, "8748h");
  r.gang.security(r.t);
  EXPECT_TRUE(r.gang.results().all_failed());
  EXPECT_EQ(r.programmer.latch(0xE5), 0x00);
  EXPECT_EQ(r.part(0).pulses(), 0);
}

}  // namespace
