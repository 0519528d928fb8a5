// The 27c512-gang engine through the simulator: every size class programmed, verified,
// blank-checked and read; the pulse policy of the speed codes as the parts saw it; a
// stubborn socket among good ones; ESC; the levels of the WSI verify; refusals.

#include <gtest/gtest.h>

#include "gang27_rig.hpp"

namespace {

using eprom32_test::random_bytes;
using eprom32_test::ScriptKeys;
using gang27_test::Gang27Rig;
using gang27_test::kClassSize;

TEST(Gang27Engine, EverySizeClassProgramsVerifiesAndReadsBack) {
  struct Case {
    int sizeclass, speed, vppno;
  } cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 1, 2}, {3, 2, 3}, {4, 2, 4}, {5, 3, 4}, {6, 2, 4}, {7, 1, 3}, {8, 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.sizeclass << " speed " << c.speed);
    Gang27Rig rig(c.sizeclass, c.speed, "", c.vppno);
    const std::uint32_t size = kClassSize[c.sizeclass];
    // The first and the last 32 bytes: the low and the high address lines.
    const std::vector<std::uint8_t> low = random_bytes(32, 3), high = random_bytes(32, 4);
    rig.load(low);
    rig.load(high, size - 32);
    for (const std::uint32_t first : {0u, size - 32}) {
      rig.zone = {first, first + 31, first, size};
      ASSERT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
      EXPECT_TRUE(rig.idle());
      EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), 0);
    }
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.cell(s, 0), low[0]) << s;
      EXPECT_EQ(rig.cell(s, size - 1), high[31]) << s;
      EXPECT_EQ(rig.cell(s, 32), 0xFF) << "outside the zones";
    }
    rig.zone = {0, size - 1, 0, size};
    EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.engine.records().socket[std::size_t(s)].address, 0u);
    rig.buffer.WriteToBuffer(0x00, size - 1);
    rig.zone = {size - 32, size - 1, size - 32, size};
    rig.engine.readop(rig.setting, rig.zone, rig.buffer, 3);
    EXPECT_EQ(rig.buffer.ReadBuffer(size - 1), high[31]);
    EXPECT_TRUE(rig.idle());
  }
}

TEST(Gang27Engine, PulsesAndOverProgramWidthsOfTheSpeedCodes) {
  // Every cell needs three pulses; one byte to program.
  struct Case {
    int speed, pulses;
    std::uint64_t total_us;  // the widths the code prescribes
  } cases[] = {
      {1, 4, 3 * 1000 + 3 * 3 * 1000},  // INTL: 3 pulses, then 3 x 3 x 1 ms
      {2, 4, 3 * 100 + 100},            // QUICK: 3 pulses, then one more of 0.1 ms
      {3, 4, 3 * 1000 + 3 * 3 * 1000},  // INTR as INTL
      {4, 3, 3 * 100},                  // FLASH: the pass, then two rounds until good
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Gang27Rig rig(4, c.speed, "27c256:eprom+pulses=3,eprom+pulses=3,eprom+pulses=3,eprom+pulses=3");
    rig.load({0x00});
    rig.zone = {0, 0, 0, 0x8000};
    ASSERT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
    EXPECT_EQ(rig.engine.pulses(), c.pulses);
    EXPECT_EQ(rig.engine.pulse_ns(), c.total_us * 1000);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.view->cells(s)->pulses(), c.pulses) << s;
      // What the part saw: the prescribed widths and the few transfers around each.
      EXPECT_NEAR(double(rig.view->cells(s)->pulse_ns()), double(c.total_us * 1000), 60'000.0) << s;
      EXPECT_EQ(rig.cell(s, 0), 0x00) << s;
    }
  }
}

TEST(Gang27Engine, AStubbornCellFailsOnlyItsSocketAfterFiftyPulsesAndTheOverProgramPulse) {
  Gang27Rig rig(4, 1, "27c256:eprom,eprom+stuck=2.3,eprom,eprom");
  rig.load({0x11, 0x22, 0x00, 0x44});
  rig.zone = {0, 3, 0, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
  const eprom_gang::SocketRecords& r = rig.engine.records();
  EXPECT_TRUE(r.socket[1].dead);
  EXPECT_EQ(r.socket[1].address, 2u);
  for (int s : {0, 2, 3}) {
    EXPECT_FALSE(r.socket[std::size_t(s)].failed) << s;
    EXPECT_EQ(rig.cell(s, 3), 0x44) << s;
  }
  // Address 2: 50 pulses of 1 ms, then 3 x 51 x 1 ms for all four.
  EXPECT_EQ(rig.view->cells(0)->pulses(), 1 + 1 + 1 + 1 + 50 + 1 + 1 + 1);
  EXPECT_EQ(rig.view->cells(1)->pulses(), rig.view->cells(0)->pulses()) << "the chip enables are common";
  EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_TRUE(rig.engine.records().socket[1].failed);
  EXPECT_EQ(rig.engine.records().socket[1].address, 2u);
  EXPECT_FALSE(rig.engine.records().socket[0].failed);
}

TEST(Gang27Engine, AllFourFailingEndsTheRun) {
  Gang27Rig rig(4, 2, "27c256:eprom+stuck=1.0,eprom+stuck=1.0,eprom+stuck=1.0,eprom+stuck=1.0");
  rig.load({0x00, 0x00, 0x00});
  rig.zone = {0, 2, 0, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.cell(0, 2), 0xFF) << "no address after the one all four failed";
  EXPECT_TRUE(rig.idle());
}

TEST(Gang27Engine, EscIsSeenOnlyAtAddressesWithLowByteZero) {
  Gang27Rig rig(4, 2);
  ScriptKeys keys;
  keys.keys = {0x1B};
  rig.port->checks.set_keys(&keys);
  rig.load(std::vector<std::uint8_t>(0x300, 0x5A));
  rig.zone = {0, 0x2FF, 0x80, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 1);
  EXPECT_EQ(rig.cell(0, 0xFF), 0x5A);
  EXPECT_EQ(rig.cell(0, 0x100), 0xFF);
  EXPECT_TRUE(rig.idle());
}

TEST(Gang27Engine, VerifyLevelsOfTheWsiMakerAndOthers) {
  Gang27Rig wsi(4, 8);
  wsi.setting.mfgno = gang27_test::kWsi;
  wsi.setting.typno = 8;
  wsi.zone = {0, 0, 0, 0x8000};
  wsi.engine.verifyop(wsi.setting, wsi.zone, wsi.buffer);
  EXPECT_EQ(wsi.written(0xE7).front(), 137 + 15);
  EXPECT_EQ(wsi.written(0xE5).front(), 55 + 6);

  Gang27Rig other(4, 2);
  other.zone = wsi.zone;
  other.engine.verifyop(other.setting, other.zone, other.buffer);
  EXPECT_EQ(other.written(0xE7).front(), 128 + 15);
  EXPECT_EQ(other.written(0xE5).front(), 50 + 6);
}

TEST(Gang27Engine, SettingsOutsideTheirTablesAreRefusedBeforeAnyLevel) {
  struct Case {
    int sizeclass, speed, vppno, vcpno;
  } cases[] = {{9, 2, 3, 4}, {4, 9, 3, 4}, {4, 2, 7, 4}, {4, 2, 3, 8}};
  for (const Case& c : cases) {
    Gang27Rig rig(4, 2);
    rig.setting.sizeclass = c.sizeclass, rig.setting.pgmspeed = c.speed;
    rig.setting.vppno = c.vppno, rig.setting.vcpno = c.vcpno;
    EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), eprom_gang::kOutOfTable);
    EXPECT_EQ(rig.engine.verifyop(rig.setting, rig.zone, rig.buffer), eprom_gang::kOutOfTable);
    EXPECT_EQ(rig.engine.readop(rig.setting, rig.zone, rig.buffer, 1), eprom_gang::kOutOfTable);
    EXPECT_TRUE(rig.written(0xE7).empty() && rig.written(0xE5).empty());
  }
}

TEST(Gang27Engine, CypressPartsBlankAtZero) {
  Gang27Rig rig(4, 5, "cy27c256");
  rig.setting.blank_ones = false;
  rig.zone = {0, 0xFF, 0, 0x8000};
  EXPECT_EQ(rig.engine.blankop(rig.setting, rig.zone), 0);
  rig.load({0xA5});
  rig.zone = {0, 0, 0, 0x8000};
  EXPECT_EQ(rig.engine.progop(rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.cell(2, 0), 0xA5);
}

}  // namespace
