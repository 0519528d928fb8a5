// The fuse-PROM engine on simulated 82HS and MB71 parts: every type's pin map through a
// program, verify, read and blank check; only the bits that differ from blank are ever
// chosen; a fuse already blown where the data wants it intact; fuses that take k cycles;
// the MB71 over-program cycle; the registered parts' initialization byte; the waits of a
// cycle.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "device_rig.hpp"
#include "fuse_prom/module.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/fuse_prom.hpp"
#include "fuse_prom/port_profile.hpp"

namespace {

using fuse_prom::Series;
using sim::chips::FusePromSeries;

const char* deliverable(Series s) { return s == Series::Hs82 ? "82hs-prom" : "mb7100-prom"; }

port::PortProfile port_profile(Series s) {
  return s == Series::Hs82 ? fuse_prom::prom82hs_port() : fuse_prom::mb7100_port();
}

// The part a case names, else the blank part of the series' type.
std::string model_of(Series s, int type, const std::string& chip) {
  return chip.empty() ? sim::chips::fuse_prom_model(s == Series::Hs82 ? FusePromSeries::Hs82 : FusePromSeries::Mb71, type)
                      : chip;
}

struct Rig : device_rig::Rig {
  Rig(Series s, int type, const std::string& chip = "")
      : device_rig::Rig(deliverable(s), {.part = model_of(s, type, chip), .port_profile = port_profile(s)}),
        series(s),
        type(type) {
    zone = {0, fuse_prom::types_of(s)[std::size_t(type)].size - 1, 0, 0x10000};
    std::mt19937 random(unsigned(type) + 11);
    for (std::uint32_t a = 0; a < 0x2000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    module.initio();
  }
  std::uint8_t mask() const { return fuse_prom::types_of(series)[std::size_t(type)].nibble ? 0x0F : 0xFF; }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  Series series;
  int type;
  even_odd::Zone zone;
  fuse_prom::FusePromModule module{*port, memory_screen::characters(console), series, {[this] { return type; }, [this] { return zone; }},
                                   buffer};
  sim::chips::FusePromPart* part = part_as<sim::chips::FusePromPart>();
};

struct TypeCase {
  Series series;
  int type;
};

class EveryType : public testing::TestWithParam<TypeCase> {};

// Each type's address, data, select and supply lines: the image lands where it belongs,
// no cycle chooses a bit that was to stay blank, and read and verify see it again.
TEST_P(EveryType, ProgramsVerifiesAndReadsBackTheImage) {
  Rig r(GetParam().series, GetParam().type);
  const std::uint32_t size = r.part->size();
  const std::uint8_t blank = r.series == Series::Hs82 ? r.mask() : 0;
  ASSERT_EQ(r.module.blankop(), fuse_prom::kOk);
  ASSERT_EQ(r.module.progop('Y'), fuse_prom::kOk) << "failed at " << std::hex << r.module.resultadr();
  EXPECT_EQ(r.module.resultadr(), size - 1);
  for (std::uint32_t a = 0; a < size; ++a) ASSERT_EQ(r.part->cell(a), r.buffer.ReadBuffer(a) & r.mask()) << a;
  for (const sim::chips::BlowCycle& c : r.part->cycles()) {
    const std::uint32_t at = c.address == sim::chips::kInitByte ? fuse_prom::kInitOffset : c.address;
    const std::uint8_t wanted = std::uint8_t((r.buffer.ReadBuffer(at) ^ blank) & (at == c.address ? r.mask() : 0xFF));
    ASSERT_EQ(c.outputs & ~wanted, 0) << "a bit to stay blank chosen at " << c.address;
  }
  EXPECT_EQ(r.module.verifyop('Y'), fuse_prom::kOk);
  EXPECT_EQ(r.module.blankop(), fuse_prom::kFailed);
  for (std::uint32_t a = 0; a < size; ++a) r.buffer.WriteToBuffer(0xA0, a);
  ASSERT_EQ(r.module.readop('Y'), fuse_prom::kOk);
  for (std::uint32_t a = 0; a < size; ++a)
    ASSERT_EQ(r.buffer.ReadBuffer(a), r.part->cell(a) | (r.mask() == 0x0F ? 0xA0 : 0)) << "nibble types keep the high nibble";
  r.expect_idle();
}

std::vector<TypeCase> every_type() {
  std::vector<TypeCase> cases;
  for (int t = 0; t < 6; ++t) cases.push_back({Series::Hs82, t});
  for (int t = 0; t < 16; ++t) cases.push_back({Series::Mb71, t});
  return cases;
}
INSTANTIATE_TEST_SUITE_P(FusePromTypes, EveryType, testing::ValuesIn(every_type()));

// A fuse blown where the data wants it intact can never match: the program stops at its
// address before any cycle there and touches nothing after it.
TEST(FusePromModule, AFuseAlreadyBlownStopsProgrammingAtItsAddressWithoutAPulse) {
  for (const auto& [series, type, chip, data] :
       {std::tuple{Series::Hs82, 3, "82hs191+blown=0x10.3", 0xFF}, std::tuple{Series::Mb71, 5, "mb7124+blown=0x10.3", 0x00}}) {
    Rig r(series, type, chip);
    for (std::uint32_t a = 0; a < 0x20; ++a) r.buffer.WriteToBuffer(std::uint8_t(data ^ 0x01), a);
    r.zone.bufend = 0x1F;
    EXPECT_EQ(r.module.progop('Y'), fuse_prom::kFailed);
    EXPECT_EQ(r.module.resultadr(), 0x10u);
    for (const sim::chips::BlowCycle& c : r.part->cycles()) EXPECT_LT(c.address, 0x10u) << chip;
    r.expect_idle();
  }
}

// A fuse that takes k cycles: 82HS passes up to five and fails at six; an MB71 cell that
// matched after k cycles gets k + 1.
TEST(FusePromModule, FusesThatTakeSeveralCycles) {
  {
    Rig r(Series::Hs82, 3, "82hs191+pulses=5");
    r.zone.bufend = 0x0F;
    EXPECT_EQ(r.module.progop('Y'), fuse_prom::kOk);
    const std::uint8_t d = std::uint8_t(r.buffer.ReadBuffer(0));
    for (int b = 0; b < 8; ++b) EXPECT_EQ(r.part->cycles_at(0, b), (d >> b & 1) ? 0 : 5) << b;
  }
  {
    Rig r(Series::Hs82, 3, "82hs191+pulses=6");
    EXPECT_EQ(r.module.progop('Y'), fuse_prom::kFailed);
    EXPECT_EQ(r.module.resultadr(), 0u);
    r.expect_idle();
  }
  {
    Rig r(Series::Mb71, 5, "mb7124+pulses=7");
    r.zone.bufend = 0x0F;
    EXPECT_EQ(r.module.progop('Y'), fuse_prom::kOk);
    const std::uint8_t d = std::uint8_t(r.buffer.ReadBuffer(3));
    for (int b = 0; b < 8; ++b) EXPECT_EQ(r.part->cycles_at(3, b), (d >> b & 1) ? 8 : 0) << b;
  }
  {
    Rig r(Series::Mb71, 5, "mb7124+stuck=2.0");
    r.buffer.WriteToBuffer(0x01, 2);
    EXPECT_EQ(r.module.progop('Y'), fuse_prom::kFailed);
    EXPECT_EQ(r.module.resultadr(), 2u);
    EXPECT_EQ(r.part->cycles_at(2, 0), 200);
    r.expect_idle();
  }
}

// The waits of one cycle: 82HS two 10 us and 1 ms after each bit; MB71 10 us and 0.1 ms
// after each bit and 1 ms after the cycle.
TEST(FusePromModule, TheCyclesOfOneCellAreSpacedByTheirWaits) {
  {
    Rig r(Series::Hs82, 3);
    r.buffer.WriteToBuffer(0x00, 0);
    r.zone.bufend = 0;
    ASSERT_EQ(r.module.progop('Y'), fuse_prom::kOk);
    const auto& c = r.part->cycles();
    ASSERT_EQ(c.size(), 8u);
    for (std::size_t i = 1; i < c.size(); ++i) {
      EXPECT_EQ(c[i].outputs, 1u << i) << "one output at a time, D0 first";
      EXPECT_GE(c[i].time_ns - c[i - 1].time_ns, 1'020'000u);
      EXPECT_LT(c[i].time_ns - c[i - 1].time_ns, 1'200'000u);
    }
  }
  {
    Rig r(Series::Mb71, 5);
    r.buffer.WriteToBuffer(0x81, 0);
    r.zone.bufend = 0;
    ASSERT_EQ(r.module.progop('Y'), fuse_prom::kOk);
    const auto& c = r.part->cycles();
    ASSERT_EQ(c.size(), 4u) << "D0 and D7, then the over-program cycle";
    EXPECT_EQ(c[0].outputs, 0x01);
    EXPECT_EQ(c[1].outputs, 0x80);
    EXPECT_GE(c[1].time_ns - c[0].time_ns, 110'000u);
    EXPECT_LT(c[1].time_ns - c[0].time_ns, 200'000u);
    EXPECT_GE(c[2].time_ns - c[1].time_ns, 1'110'000u) << "the cycle's 1 ms and the read";
  }
}

// Even and odd: every other buffer byte into consecutive device addresses.
TEST(FusePromModule, EvenAndOddHalvesOfAnImage) {
  for (char mode : {'E', 'O'}) {
    Rig r(Series::Mb71, 5);
    r.zone.bufend = 0x3FF;
    ASSERT_EQ(r.module.progop(mode), fuse_prom::kOk);
    for (std::uint32_t a = 0; a < 512; ++a) ASSERT_EQ(r.part->cell(a), r.buffer.ReadBuffer(2 * a + (mode == 'O'))) << a;
    EXPECT_EQ(r.module.verifyop(mode), fuse_prom::kOk);
  }
}

// The registered parts: the initialization byte at buffer 400h is programmed after the
// array; read, verify and blank check take it when the zone ends on device address 400h.
TEST(FusePromModule, TheInitializationByteOfTheRegisteredParts) {
  Rig r(Series::Hs82, 4);
  r.buffer.WriteToBuffer(0x3C, fuse_prom::kInitOffset);
  ASSERT_EQ(r.module.progop('Y'), fuse_prom::kOk);
  EXPECT_EQ(r.part->init_byte(), 0x3C);
  EXPECT_EQ(r.part->cell(0x3FF), r.buffer.ReadBuffer(0x3FF));
  EXPECT_EQ(r.module.initbyte_verifyop(), fuse_prom::kOk);
  r.buffer.WriteToBuffer(0x00, fuse_prom::kInitOffset);
  EXPECT_EQ(r.module.initbyte_readop(), 0x3C);
  EXPECT_EQ(r.buffer.ReadBuffer(fuse_prom::kInitOffset), 0x3C);
  r.zone = {0, 0x400, 0, 0x10000};  // the zone's last byte is device address 400h
  EXPECT_EQ(r.module.verifyop('Y'), fuse_prom::kOk);
  r.buffer.WriteToBuffer(0x3D, fuse_prom::kInitOffset);
  EXPECT_EQ(r.module.verifyop('Y'), fuse_prom::kFailed);
  EXPECT_EQ(r.module.resultadr(), 0x400u);
  // The display and compare reads: device address 400h of that zone is the initialization byte.
  ASSERT_EQ(r.module.read_begin(0), 0);
  EXPECT_EQ(r.module.read_byte(0x400), 0x3C);
  EXPECT_EQ(r.module.listed_init(), std::optional<std::uint8_t>(0x3C));
  r.module.read_end();
  r.zone = {0, 0x3FF, 0, 0x10000};
  EXPECT_EQ(r.module.verifyop('Y'), fuse_prom::kOk) << "the default zone leaves the initialization byte out";
  ASSERT_EQ(r.module.read_begin(0), 0);
  EXPECT_EQ(r.module.listed_init(), std::nullopt);
  r.module.read_end();
  r.expect_idle();

  Rig failed(Series::Hs82, 4, "82hs187+blown=0x20.0");
  failed.buffer.WriteToBuffer(0x00, fuse_prom::kInitOffset);
  failed.buffer.WriteToBuffer(0x01, 0x20);  // bit 0 to stay intact
  EXPECT_EQ(failed.module.progop('Y'), fuse_prom::kFailed);
  EXPECT_EQ(failed.part->cycles_at(sim::chips::kInitByte, 0), 0) << "no initialization byte after a failed array";

  Rig alone(Series::Hs82, 5);
  alone.buffer.WriteToBuffer(0xA5, fuse_prom::kInitOffset);
  EXPECT_EQ(alone.module.initbyte_progop(), fuse_prom::kOk);
  EXPECT_EQ(alone.part->init_byte(), 0xA5);
  EXPECT_EQ(alone.part->cell(0), 0xFF);
  alone.expect_idle();
}

}  // namespace
