// The eprom-27c512 engine through the simulator: the mapping modes as the parts hold
// them, the shuffle read back, pulse policies with the factor 4, a dropped socket whose
// latch stays at the erased value, ESC, the WSI verify level, the blank checks.

#include <gtest/gtest.h>

#include <algorithm>

#include "sim/socket.hpp"
#include "split_rig.hpp"

namespace {

using eprom32_test::random_bytes;
using split_test::SplitRig;

TEST(SplitEngine, EveryModeGivesEachSocketItsBytes) {
  // A 2764: S = 8 KB; the buffer holds 4 x S.
  const std::uint32_t S = 0x2000;
  const std::vector<std::uint8_t> image = random_bytes(4 * S, 7);
  struct Case {
    char mode;
    std::array<std::uint32_t, 4> first;  // the buffer index of socket n's byte at address k: first + k * stride
    std::uint32_t stride;
    int sockets;
  } cases[] = {
      {'0', {0, 0, 0, 0}, 1, 4},         {'1', {0, 1, 0, 0}, 2, 2},         {'2', {0, 1, 2, 3}, 4, 4},
      {'3', {0, S, 0, 0}, 1, 2},         {'4', {0, S, 2 * S, 3 * S}, 1, 4}, {'5', {0, 0, 0, 0}, 2, 4},
      {'6', {1, 1, 1, 1}, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SplitRig rig(2, 2, "", c.mode);
    rig.load(image);
    // The first and the last 16 device addresses.
    for (const std::uint32_t k0 : {0u, S - 16}) {
      eprom_gang::Mapping m = rig.mapping;
      m.zone.bufstart = k0 * c.stride;
      m.zone.bufend = (k0 + 15) * c.stride + (c.stride - 1);
      m.zone.devstart = k0;
      ASSERT_EQ(rig.engine.progop(rig.setting, m, rig.buffer), 0);
      EXPECT_TRUE(rig.idle());
      for (int n = 1; n <= c.sockets; ++n) EXPECT_EQ(rig.engine.verifyop(rig.setting, m, rig.buffer, n), 0) << n;
    }
    for (int n = 1; n <= 4; ++n)
      for (const std::uint32_t k : {0u, 15u, S - 1}) {
        const std::uint8_t want = n <= c.sockets ? image[c.first[std::size_t(n - 1)] + k * c.stride] : 0xFF;
        EXPECT_EQ(rig.cell(n - 1, k), want) << "socket " << n << " address " << k;
      }
  }
}

TEST(SplitEngine, ShuffleReadRebuildsASplitImage) {
  const std::uint32_t S = 0x8000;
  SplitRig rig(4, 2, "", '1');
  const std::vector<std::uint8_t> image = random_bytes(2 * S, 9);
  rig.load(image);
  ASSERT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), 0);
  for (std::uint32_t a = 0; a < 2 * S; ++a) rig.buffer.WriteToBuffer(0x00, a);
  ASSERT_EQ(rig.engine.shuffle(rig.setting, rig.mapping, rig.buffer), 0);
  for (std::uint32_t a = 0; a < 2 * S; ++a) ASSERT_EQ(rig.buffer.ReadBuffer(a), image[a]) << a;
  EXPECT_TRUE(rig.idle());
}

TEST(SplitEngine, PulsesAndOverProgramWidthsOfTheSpeedCodes) {
  // Every cell needs three pulses; one address of two sockets (Split 2) to program.
  struct Case {
    int speed, pulses;
    std::uint64_t total_us;
  } cases[] = {
      {1, 4, 3 * 1000 + 4 * 3 * 1000},  // INTL: 3 pulses, then 4 x 3 x 1 ms
      {2, 4, 3 * 100 + 100},            // QUICK: 3 pulses, then one more of 0.1 ms
      {3, 4, 3 * 1000 + 4 * 3 * 1000},  // INTR as INTL
      {4, 3, 3 * 100},                  // FLASH: the pass, then two rounds until good
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    SplitRig rig(4, c.speed, "27c256:eprom+pulses=3,eprom+pulses=3,eprom+pulses=3,eprom+pulses=3", '1');
    rig.load({0x00, 0x0F});
    rig.mapping.zone = {0, 1, 0, 0x8000};
    ASSERT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), 0);
    EXPECT_EQ(rig.engine.pulses(), c.pulses);
    EXPECT_EQ(rig.engine.pulse_ns(), c.total_us * 1000);
    EXPECT_EQ(rig.cell(0, 0), 0x00);
    EXPECT_EQ(rig.cell(1, 0), 0x0F);
    EXPECT_NEAR(double(rig.view->cells(0)->pulse_ns()), double(c.total_us * 1000), 80'000.0);
    EXPECT_EQ(rig.cell(2, 0), 0xFF) << "socket 3 takes no part in Split 2";
  }
}

TEST(SplitEngine, AFailedSocketIsDroppedWithItsLatchHeldErased) {
  SplitRig rig(4, 1, "27c256:eprom,eprom+stuck=2.3,eprom,eprom");
  rig.load({0x11, 0x22, 0x00, 0x44});
  rig.mapping.zone = {0, 3, 0, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), 0);
  EXPECT_EQ(rig.row_text(14, 41, 67), "#2 Program error ! at 0002 ");
  EXPECT_EQ(rig.machine.screen_cell(14, 41).attribute, 79);
  const eprom_gang::SocketRecords& r = rig.engine.records();
  EXPECT_TRUE(r.socket[1].dead);
  EXPECT_EQ(r.socket[1].address, 2u);
  for (int s : {0, 2, 3}) {
    EXPECT_FALSE(r.socket[std::size_t(s)].dead) << s;
    EXPECT_EQ(rig.cell(s, 3), 0x44) << s;
  }
  // The dropped socket's latch held FFh: address 3 left erased, and no pulse counted there.
  EXPECT_EQ(rig.cell(1, 3), 0xFF);
  EXPECT_EQ(rig.view->latch(1), 0xFF);
  EXPECT_EQ(rig.view->cells(0)->pulses(), 1 + 1 + 1 + 1 + 50 + 1 + 1 + 1);
  EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.mapping, rig.buffer, 2), 1);
  EXPECT_EQ(rig.engine.erradr(), 2u);
  EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.mapping, rig.buffer, 3), 0);
}

TEST(SplitEngine, AllSocketsFailingEndTheRun) {
  SplitRig rig(4, 2, "27c256:eprom+stuck=1.0,eprom+stuck=1.0,eprom+stuck=1.0,eprom+stuck=1.0");
  rig.load({0x00, 0x00, 0x00});
  rig.mapping.zone = {0, 2, 0, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), 0);
  EXPECT_EQ(rig.cell(0, 2), 0xFF) << "no address after the one all four failed";
  EXPECT_TRUE(rig.idle());
}

TEST(SplitEngine, EscIsSeenOnlyAtAddressesWithLowByteZero) {
  SplitRig rig(4, 2);
  eprom32_test::ScriptKeys keys;
  keys.keys = {0x1B};
  rig.port->checks.set_keys(&keys);
  rig.load(std::vector<std::uint8_t>(0x300, 0x5A));
  rig.mapping.zone = {0, 0x2FF, 0x80, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), -1);
  EXPECT_EQ(rig.cell(0, 0xFF), 0x5A);
  EXPECT_EQ(rig.cell(0, 0x100), 0xFF);
  EXPECT_TRUE(rig.idle());
}

TEST(SplitEngine, VerifyLevelOfTheWsiMakerAndOthers) {
  for (const auto& [maker, vcc] : {std::pair{eprom_gang::kSplitWsi, 137}, std::pair{0, 125}}) {
    SplitRig rig(4, 8);
    rig.setting.mfgno = maker;
    rig.setting.typno = 8;
    rig.mapping.zone = {0, 0, 0, 0x8000};
    rig.engine.verifyop(rig.setting, rig.mapping, rig.buffer, 1);
    EXPECT_EQ(rig.written(0xE7).front(), vcc + 15) << maker;
  }
}

TEST(SplitEngine, SettingsOutsideTheirTablesAreRefusedBeforeAnyLevel) {
  struct Case {
    int sizeclass, speed, vppno, vcpno;
  } cases[] = {{14, 2, 3, 4}, {4, 9, 3, 4}, {4, 2, 10, 4}, {4, 2, 3, 9}};
  for (const Case& c : cases) {
    SplitRig rig(4, 2);
    rig.setting.sizeclass = c.sizeclass, rig.setting.pgmspeed = c.speed;
    rig.setting.vppno = c.vppno, rig.setting.vcpno = c.vcpno;
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.mapping, rig.buffer), eprom_gang::kOutOfTable);
    EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.mapping, rig.buffer, 1), eprom_gang::kOutOfTable);
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.mapping, 1), eprom_gang::kOutOfTable);
    EXPECT_EQ(rig.engine.shuffle(rig.setting, rig.mapping, rig.buffer), eprom_gang::kOutOfTable);
    EXPECT_TRUE(rig.written(0xE7).empty() && rig.written(0xE5).empty());
  }
}

TEST(SplitEngine, BlankCheckNamesTheFirstFailingAddressOfItsSocket) {
  SplitRig rig(4, 2, "27c256:eprom,eprom+notblank=123,eprom,eprom");
  EXPECT_EQ(rig.engine.blankop(rig.setting, rig.mapping, 1), 0);
  EXPECT_EQ(rig.engine.blankop(rig.setting, rig.mapping, 2), 1);
  EXPECT_EQ(rig.engine.erradr(), 0x123u);
  EXPECT_TRUE(rig.idle());
}

// A CY7C27x as its blank check sees it: the data bus at 00h while E3h bit 2 (socket
// pin 27) is high, else at `released`.
struct MarginBus final : sim::ChipModel {
  explicit MarginBus(std::uint8_t released) : released(released) {}
  void latch_changed(sim::Socket& socket, std::uint8_t) override {
    const std::uint8_t v = socket.programmer_high(27) ? 0x00 : released;
    std::uint64_t mask = 0, levels = 0;
    for (int b = 0; b < 8; ++b) {
      const int pin = b < 4 ? 1 + b : 33 + b;
      mask |= sim::latch::pin_bit(pin);
      if (v >> b & 1) levels |= sim::latch::pin_bit(pin);
    }
    socket.overdrive(mask, mask, levels);
  }
  std::uint8_t released;
};

TEST(SplitEngine, CyBlankCheckWantsZeroWithTheControlLineAndOnesWithout) {
  for (const auto& [released, result] : {std::pair{0xFF, 0}, std::pair{0x00, 1}}) {
    SplitRig rig(8, 5);
    rig.setting.mfgno = eprom_gang::kSplitCypress;
    rig.setting.typno = 6;  // CY7C271
    rig.setting.blank_ones = false;
    rig.programmer.plug(std::make_unique<MarginBus>(std::uint8_t(released)));
    rig.mapping.zone = {0, 0x1FF, 0, 0x8000};
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.mapping, 3), result) << released;
    EXPECT_EQ(rig.engine.erradr(), 0u);
    EXPECT_EQ(rig.engine.records().socket[2].failed, result == 1);
    // The Vpp ramp to 12.5 V and back, one code a step.
    const std::vector<int> vop = rig.written(0xE5);
    EXPECT_EQ(*std::max_element(vop.begin(), vop.end()), 125 + 6);
    EXPECT_TRUE(rig.idle());
  }
}

}  // namespace
