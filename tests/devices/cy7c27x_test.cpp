// The CY7C27x module on a simulated CY7C276: words with their read-back pulses and the
// over-programming pulse of four times the pulses used, the control word, read, verify,
// blank check, and the power-down on every path.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "cy7c27x/module.hpp"
#include "cy7c27x/port_profile.hpp"
#include "device_rig.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/cy7c27x.hpp"

namespace {

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip = "cy7c276")
      : device_rig::Rig("cy7c27x-prom", {.part = chip}) {
    std::mt19937 random(9);
    for (std::uint32_t a = 0; a < 0x8000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    module.set_cw_value(0x1A2B);
    module.initio();
  }
  std::uint16_t word(std::uint32_t x) const { return std::uint16_t(buffer.ReadBuffer(x) | buffer.ReadBuffer(x + 1) << 8); }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  cy7c27x::Zone zone{0, 0xFF, 0};
  cy7c27x::Cy7c27xModule module{*port, memory_screen::characters(console), {[] { return 1; }, [this] { return zone; }}, buffer};
  sim::chips::Cy7c27x* part = part_as<sim::chips::Cy7c27x>();
};

constexpr std::uint64_t kUnit = 200'000;  // one pulse unit, 0.2 ms

TEST(Cy7c27xModule, ProgramsEachWordThenTheControlWordAndVerifies) {
  Rig r;
  ASSERT_EQ(r.module.blankop(), cy7c27x::kOk);
  ASSERT_EQ(r.module.operate(device::Op::Program, {}), cy7c27x::kOk);
  EXPECT_EQ(r.module.resultadr(), 0xFFu);
  for (std::uint32_t w = 0; w < 128; ++w) ASSERT_EQ(r.part->word(w), r.word(2 * w)) << w;
  EXPECT_EQ(r.part->control_word(), 0x1A2B);
  const auto& p = r.part->pulses();
  ASSERT_EQ(p.size(), 2 * 128 + 1u);
  for (std::size_t i = 0; i < 256; i += 2) {
    EXPECT_GE(p[i].width_ns, kUnit);
    EXPECT_LT(p[i].width_ns, 2 * kUnit);
    EXPECT_GE(p[i + 1].width_ns, 4 * kUnit) << "over-programming after one pulse: 0.8 ms";
    EXPECT_LT(p[i + 1].width_ns, 5 * kUnit);
  }
  EXPECT_EQ(p.back().cell, sim::chips::Cy7c27x::kControl);
  EXPECT_GE(p.back().width_ns, 10 * kUnit);
  EXPECT_EQ(r.module.operate(device::Op::Verify, {}), cy7c27x::kOk);
  EXPECT_EQ(r.module.operate(device::Op::Blank, {}), cy7c27x::kFailed);
  EXPECT_EQ(r.module.resultadr(), 0u);
  r.expect_idle();
}

TEST(Cy7c27xModule, AWordTakingTenPulsesGetsAnEightMsOverProgrammingPulse) {
  Rig r("cy7c276+pulses=10");
  r.zone.bufend = 1;
  ASSERT_EQ(r.module.progop(), cy7c27x::kOk);
  const auto& p = r.part->pulses();
  ASSERT_EQ(p.size(), 11u);
  EXPECT_GE(p.back().width_ns, 40 * kUnit);
  EXPECT_LT(p.back().width_ns, 41 * kUnit);

  Rig stuck("cy7c276+stuck=3.0");
  stuck.buffer.WriteToBuffer(0x01, 6);
  EXPECT_EQ(stuck.module.progop(), cy7c27x::kFailed);
  EXPECT_EQ(stuck.module.resultadr(), 6u) << "the byte address of the failing word";
  EXPECT_EQ(stuck.part->pulses().size(), 2u * 3 + 10);
  stuck.expect_idle();
}

TEST(Cy7c27xModule, AControlWordThatDiffersFailsTheVerifyAtItsAddress) {
  Rig r;
  ASSERT_EQ(r.module.operate(device::Op::Program, {}), cy7c27x::kOk);
  r.module.set_cw_value(0x1A2F);
  EXPECT_EQ(r.module.operate(device::Op::Verify, {}), cy7c27x::kControlWordFailed);
  EXPECT_EQ(r.module.resultadr(), 0x8000u);
  EXPECT_EQ(r.module.cw_verifyop(), cy7c27x::kFailed);
  EXPECT_EQ(r.module.cw_readop(true), 0x1A2B);
  EXPECT_EQ(r.module.cw_value(), 0x1A2F) << "a kept read leaves the buffer alone";
  for (std::uint32_t a = 0; a < 0x100; ++a) r.buffer.WriteToBuffer(0, a);
  ASSERT_EQ(r.module.readop(), cy7c27x::kOk);
  EXPECT_EQ(r.module.cw_value(), 0x1A2B);
  EXPECT_EQ(r.word(0x10), r.part->word(8));
  r.expect_idle();
}

// Pins by hand: a word given its try pulse alone holds until the supply goes off; with
// the over-programming pulse of four times it, it holds after that too.
TEST(Cy7c27xPart, AWordShortOfItsMarginReadsBlankOnceThePowerWasOff) {
  for (const bool over_programmed : {false, true}) {
    Rig r;
    auto latch = [&r](std::uint8_t code, std::uint8_t value) {
      r.programmer.out(0x2E0, code);
      r.programmer.out(0x2E2, value);
    };
    auto wait_us = [&r](std::uint64_t us) { r.programmer.clock().wait_ns(us * 1000); };
    auto pulse_us = [&](std::uint64_t us) {
      latch(0xE2, 0x01);  // strobe low, output enable high
      wait_us(us);
      latch(0xE2, 0x03);
    };
    latch(0xE7, 126 + 15);
    latch(0xEE, 0x80);
    wait_us(20'000);
    for (const auto& [code, value] : {std::pair{0xE2, 0x03}, {0xE3, 0x00}, {0xE4, 0x00}, {0xE0, 0x34}, {0xE1, 0x12}})
      latch(std::uint8_t(code), std::uint8_t(value));
    latch(0xE5, 125 + 6);
    latch(0xEA, 0x10);  // Vop on pin 21
    wait_us(1'000);
    pulse_us(200);
    if (over_programmed) pulse_us(800);
    EXPECT_EQ(r.part->word(0), 0x1234);
    latch(0xEA, 0x00);
    latch(0xE5, 0);
    wait_us(10'000);
    for (std::uint8_t code = 0xE0; code <= 0xE4; ++code) latch(code, 0x00);
    latch(0xEE, 0x00);
    latch(0xE7, 0);
    wait_us(10'000);
    EXPECT_EQ(r.part->word(0), over_programmed ? 0x1234 : 0x0000) << over_programmed;
  }
}

}  // namespace
