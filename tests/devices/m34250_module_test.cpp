// The M34250 module on a simulated M34250E2: the quarter layout, program with its pulse
// count and over-program pulse as the part measures it, read, verify, blank check and ESC.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "device_rig.hpp"
#include "eprom32_rig.hpp"
#include "m34250/module.hpp"
#include "m34250/port_profile.hpp"
#include "sim/chips/mcu/m34250.hpp"

namespace {

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip = "m34250e2") : device_rig::Rig("m34250-mcu", {.part = chip}) {
    std::mt19937 random(5);
    for (std::uint32_t a = 0; a < m34250::kWords; ++a) m34250::store_word(buffer, a, std::uint16_t(random() & 0x1FF));
  }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF6); }

  mcu_eprom::Zone zone{0, 0x1FFF, 0, m34250::kWords};
  m34250::M34250Module module{{*port, console, [] { return mcu_eprom::TypeSetting{}; }, [this] { return zone; }, buffer}};
  sim::chips::M34250* part = part_as<sim::chips::M34250>();
};

TEST(M34250Module, AWordIsKeptInFourQuartersAndOnlyTheFirstOfEachPairCounts) {
  console::Buffer b{std::vector<std::uint8_t>(0x2000, 0), {0x2000, 0}};
  m34250::store_word(b, 0x10, 0x1A5);
  EXPECT_EQ(b.ReadBuffer(0x10), 0xF5);
  EXPECT_EQ(b.ReadBuffer(0x810), 0xF5);
  EXPECT_EQ(b.ReadBuffer(0x1010), 0xFA);
  EXPECT_EQ(b.ReadBuffer(0x1810), 0xFA);
  b.WriteToBuffer(0x00, 0x810);
  b.WriteToBuffer(0x00, 0x1810);
  EXPECT_EQ(m34250::word_of(b, 0x10), 0x1A5);
}

TEST(M34250Module, ProgramVerifyReadAndBlankCheckOfTheWholePart) {
  Rig r;
  ASSERT_EQ(r.module.blankop(), 0);
  ASSERT_EQ(r.module.progop(), 0);
  EXPECT_EQ(r.module.resultadr(), 0x7FFu);
  for (std::uint32_t a = 0; a < m34250::kWords; ++a) ASSERT_EQ(r.part->word(a), m34250::word_of(r.buffer, a)) << a;
  EXPECT_EQ(r.module.verifyop(), 0);
  EXPECT_EQ(r.module.blankop(), 1);
  const std::vector<std::uint8_t> loaded = [&] {
    std::vector<std::uint8_t> v;
    for (std::uint32_t a = 0; a < 0x2000; ++a) v.push_back(std::uint8_t(r.buffer.ReadBuffer(a)));
    return v;
  }();
  for (std::uint32_t a = 0; a < 0x2000; ++a) r.buffer.WriteToBuffer(0, a);
  ASSERT_EQ(r.module.readop(), 0);
  for (std::uint32_t a = 0; a < 0x2000; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), loaded[a]) << a;
  r.expect_idle();
}

TEST(M34250Module, OverProgramGrowsWithThePulsesAWordNeeded) {
  struct Case {
    const char* chip;
    int units;  // of 0.2 ms: 2k + 3 after k failed pulses
  };
  for (const Case c : {Case{"m34250e2", 3}, Case{"m34250e2+pulses=5", 11}}) {
    Rig r(c.chip);
    r.zone.devsize = 2;
    m34250::store_word(r.buffer, 0, 0x000);
    ASSERT_EQ(r.module.progop(), 0) << c.chip;
    const std::uint64_t want = std::uint64_t(c.units) * 200'000;
    EXPECT_GE(r.part->overprogram_ns(0), want) << c.chip;
    EXPECT_LT(r.part->overprogram_ns(0), want + 50'000) << c.chip;
  }
}

TEST(M34250Module, AWordThatNeverTakesFailsAtTheQuarterThatDiffers) {
  struct Case {
    const char* chip;
    std::uint32_t at;
  };
  for (const Case c : {Case{"m34250e2+stuck=0x20.1", 0x20}, Case{"m34250e2+stuck=0x20.6", 0x1020}}) {
    Rig r(c.chip);
    m34250::store_word(r.buffer, 0, 0x1F0);
    m34250::store_word(r.buffer, 0x20, 0x000);
    EXPECT_EQ(r.module.progop(), 1) << c.chip;
    EXPECT_EQ(r.module.resultadr(), c.at) << c.chip;
    EXPECT_EQ(r.module.blankop(), 1);
    EXPECT_EQ(r.module.resultadr(), 0u) << "word 0 was programmed";
    r.expect_idle();
  }
}

TEST(M34250Module, EscInAWalkStopsItWithTheLatchesIdle) {
  Rig r;
  eprom32_test::ScriptKeys keys;
  keys.keys = {0x1B};
  r.port->checks.set_keys(&keys);
  EXPECT_EQ(r.module.progop(), 1);
  EXPECT_EQ(r.part->word(0), m34250::kBlank);
  r.expect_idle();
  r.port->checks.set_keys(nullptr);
}

}  // namespace
