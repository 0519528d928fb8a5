// The PSD4xx engine: the driver's latch values and device check, the pages and nibble
// passes, and the area routines round trip through the simulated PSD4xx.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "platform/port_trace.hpp"
#include "psd/port_profile.hpp"
#include "psd/psd4_areas.hpp"
#include "psd/psd4_types.hpp"
#include "sim/chips/periph/psd4xx.hpp"

namespace {

using platform::LatchAccess;
using device_rig::kBase;
constexpr int kPsd401A1 = 0, kPsd402A1 = 4, kPsd403A1 = 8;

sim::SimConfig psd4_config() {
  sim::SimConfig c;
  c.vop.base_code = 3;
  c.vcc.base_code = 11;
  return c;
}

struct Psd4Rig {
  explicit Psd4Rig(int typno, const std::string& part = "")
      : type(*psd::psd4_type(typno)),
        bench("psd4xx-periph", {.model = part_of(type, part),
                                .configure = [](sim::SimConfig& c) { c = psd4_config(); },
                                .port_profile = psd::psd4_port(),
                                .record = true,
                                .op = {},
                                .init_pins = true}),
        driver(*port, type.eprom_end),
        buffer(psd::kPsd4ImageEnd + 1, 0xFF),
        areas(driver, buffer, {}) {
    trace.clear();
  }
  // The part a description names; none for an empty socket ("psd4xx:-").
  static std::unique_ptr<sim::ChipModel> part_of(const psd::Psd4TypeRow& type, const std::string& part) {
    std::string error;
    auto model = sim::chips::make_psd4xx(type.eprom_end + 1, part, error);
    if (part != "psd4xx:-") {
      EXPECT_TRUE(model) << error;
    }
    return model;
  }
  std::vector<std::uint8_t> written(std::uint8_t code) const {
    std::vector<std::uint8_t> v;
    for (const LatchAccess& a : platform::latch_accesses(trace.transfers(), kBase))
      if (a.kind == LatchAccess::Kind::Write && a.code == code) v.push_back(a.value);
    return v;
  }
  // Random bytes in every area, SECA-like security bit left 1.
  void random_image(unsigned seed) {
    std::mt19937 random(seed);
    for (std::uint32_t a = 0; a <= type.eprom_end; ++a) buffer[a] = std::uint8_t(random());
    for (std::uint32_t o = 0; o < psd::kZpldBytes; ++o) buffer[psd::kZpldStart + o] = std::uint8_t(random());
    for (std::uint32_t o = 0; o < psd::kAcrBytes; ++o) buffer[psd::kAcrStart + o] = std::uint8_t(random());
    buffer[psd::kAcrStart + psd::kSecurityOffset] |= psd::kSecurityBit;
  }

  psd::Psd4TypeRow type;
  device_rig::Rig bench;
  sim::SimulatedProgrammer& programmer = bench.programmer;
  platform::TracingPortBus& trace = bench.trace();
  std::unique_ptr<port::Port>& port = bench.port;
  psd::Psd4Driver driver;
  std::vector<std::uint8_t> buffer;
  psd::Psd4Areas areas;
};

TEST(Psd4Types, AreasAndMaps) {
  EXPECT_EQ(psd::psd4_type(17)->name, "17. PSD513B1");
  EXPECT_FALSE(psd::psd4_type(18));
  EXPECT_EQ(psd::acr_device_address(20), 65u) << "buffer 21014 is device address 65, not 41";
  EXPECT_EQ(psd::acr_device_address(34), 101u);
  EXPECT_EQ(psd::acr_device_address(75), 231u);
  EXPECT_EQ(psd::zpld_device_address(131), 512u + 5);
  for (std::uint32_t column : {33u, 39u, 45u, 51u, 52u, 58u, 64u, 70u}) EXPECT_TRUE(psd::zpld_dont_care(130 + column));
  EXPECT_EQ(psd::zpld_forced(300, 0x5A), 0x5B);
  EXPECT_EQ(psd::acr_fixed_ones(25), 0xC0);
}

TEST(Psd4Driver, AddressLatches) {
  Psd4Rig small(kPsd401A1);
  small.port->io.load_latch(0xE4, 0x40);
  small.driver.addr_keep = 0x60;
  small.trace.clear();
  small.driver.psd4_addr(0x4321);
  EXPECT_EQ(small.written(0xE3).back(), 0x21);
  EXPECT_EQ(small.written(0xE4).back(), 0x43);
  EXPECT_EQ(small.written(0xE0).back() >> 4 & 3, 2);

  Psd4Rig large(kPsd403A1);
  large.driver.psd4_addr(0x1ABCD);
  EXPECT_EQ(large.written(0xE3).back(), 0xCD);
  EXPECT_EQ(large.written(0xE4).back(), 0x2B);
  EXPECT_EQ(large.written(0xE0).back() >> 4 & 3, 3);
  std::vector<std::uint8_t> order;
  large.trace.clear();
  large.driver.psd4_addr(0);
  for (const LatchAccess& a : platform::latch_accesses(large.trace.transfers(), kBase)) order.push_back(a.code);
  EXPECT_EQ(order, (std::vector<std::uint8_t>{0xE3, 0xE4, 0xE0}));
}

TEST(Psd4Driver, DeviceCheck) {
  struct Case {
    const char* part;
    int result;
    bool control_writes;
  };
  for (const Case c : {Case{"", psd::kPsd4Good, true}, Case{"psd4xx:blank+id=0", psd::kPsd4Failed, true},
                       Case{"psd4xx:blank+secured", psd::kPsd4Secured, false}, Case{"psd4xx:-", psd::kPsd4Failed, true}}) {
    SCOPED_TRACE(c.part);
    Psd4Rig rig(kPsd401A1, c.part);
    EXPECT_EQ(rig.driver.psd4_check(), c.result);
    const std::vector<std::uint8_t> ea = rig.written(0xEA);
    EXPECT_EQ(std::any_of(ea.begin(), ea.end(), [](std::uint8_t v) { return v & 0x10; }), c.control_writes);
    EXPECT_EQ(rig.programmer.latch(0xEE), 0x00);
  }
}

// The pages of the EPROM loops: E4 bits 5-6 on a 32K type, bit 6 on a 64K type.
TEST(Psd4Areas, PagesFollowTheIdByte) {
  struct Case {
    int typno;
    const char* part;
    std::set<std::uint8_t> pages;
  };
  for (const Case& c : {Case{kPsd401A1, "", {0x00, 0x20, 0x40, 0x60}}, Case{kPsd401A1, "psd4xx:blank+id=fc", {0x00, 0x20}},
                        Case{kPsd402A1, "psd4xx:blank+id=fc", {0x00}}, Case{kPsd402A1, "", {0x00, 0x40}}}) {
    SCOPED_TRACE(std::string(c.part) + " " + std::to_string(c.typno));
    Psd4Rig rig(c.typno, c.part);
    rig.driver.psd4_check();
    rig.trace.clear();
    EXPECT_EQ(rig.areas.eprom_blank(), 0);
    const std::uint8_t page_bits = rig.type.eprom_end == 0x07FFF ? 0x60 : 0x40;
    std::set<std::uint8_t> pages;
    for (std::uint8_t v : rig.written(0xE4))
      if (v != 0xFF) pages.insert(std::uint8_t(v & page_bits));  // FFh: the idle latch of the power-down
    EXPECT_EQ(pages, c.pages);
  }
}

TEST(Psd4Areas, ZpldNibblePassesWriteTheForcedBytes) {
  for (const auto& [offset, pass1, pass2] : {std::tuple{10u, 0xFA, 0x5A}, std::tuple{300u, 0xFB, 0x5B}}) {
    Psd4Rig rig(kPsd401A1);
    rig.buffer[psd::kZpldStart + offset] = 0x5A;
    rig.buffer[psd::kZpldStart + 33] = 0x00;  // a don't-care byte is programmed as FFh
    EXPECT_EQ(rig.areas.zpld_prog(), 0);
    std::set<std::uint8_t> data;
    for (std::uint8_t v : rig.written(0xE1))
      if (v != 0xFF && v != 0x00 && v != 0x01 && v != 0x02 && v != 0x08 && v != 0x80) data.insert(v);
    EXPECT_EQ(data, (std::set<std::uint8_t>{std::uint8_t(pass1), std::uint8_t(pass2)}));
    EXPECT_EQ(rig.areas.zpld_verify(), 0);
  }
}

TEST(Psd4Areas, ProgramVerifyAndReadRoundTrip) {
  for (int typno : {kPsd401A1, kPsd402A1, kPsd403A1}) {
    SCOPED_TRACE(typno);
    Psd4Rig rig(typno);
    ASSERT_EQ(rig.driver.psd4_check(), psd::kPsd4Good);
    auto& a = rig.areas;
    EXPECT_EQ(a.eprom_blank(), 0);
    EXPECT_EQ(a.zpld_blank(), 0);
    EXPECT_EQ(a.acr_blank(), 0);
    rig.random_image(unsigned(typno) + 1);
    const std::vector<std::uint8_t> image = rig.buffer;
    EXPECT_EQ(a.eprom_prog(), 0);
    EXPECT_EQ(a.eprom_verify(), 0);
    EXPECT_EQ(a.zpld_prog(), 0);
    EXPECT_EQ(a.zpld_verify(), 0);
    EXPECT_EQ(a.acr_prog(), 0);
    EXPECT_EQ(a.acr_verify_on(), 0);
    EXPECT_EQ(a.eprom_blank(), 1);
    EXPECT_EQ(a.fail_addr, 0u);
    std::fill(rig.buffer.begin(), rig.buffer.end(), 0xFF);
    EXPECT_EQ(a.eprom_read(), 0);
    EXPECT_EQ(a.zpld_read(), 0);
    EXPECT_EQ(a.acr_read(), 0);
    for (std::uint32_t at = 0; at <= rig.type.eprom_end; ++at) ASSERT_EQ(rig.buffer[at], image[at]) << at;
    for (std::uint32_t o = 0; o < psd::kZpldBytes; ++o) {
      const std::uint8_t want = psd::zpld_dont_care(o) ? 0 : std::uint8_t(image[psd::kZpldStart + o] & ~psd::zpld_missing_bits(o));
      ASSERT_EQ(rig.buffer[psd::kZpldStart + o], want) << o;
    }
    for (std::uint32_t o = 0; o < psd::kAcrBytes; ++o) {
      const std::uint8_t c = psd::acr_fixed_ones(o);
      ASSERT_EQ(rig.buffer[psd::kAcrStart + o] | c, image[psd::kAcrStart + o] | c) << o;
    }
    EXPECT_EQ(a.acr_verify(), 0);
    EXPECT_EQ(rig.programmer.latch(0xEE), 0x00);
  }
}

TEST(Psd4Areas, FailuresAndTheSecurityBit) {
  Psd4Rig stuck(kPsd401A1, "psd4xx:blank+stuck=16.0");
  stuck.driver.psd4_check();
  stuck.buffer[16] = 0xFE;
  EXPECT_EQ(stuck.areas.eprom_prog(), 1);
  EXPECT_EQ(stuck.areas.fail_addr, 16u);

  Psd4Rig marginal(kPsd401A1, "psd4xx:blank+marginal=5.3");
  marginal.driver.psd4_check();
  marginal.buffer[5] = 0xF7;
  EXPECT_EQ(marginal.areas.eprom_prog(), 0);
  EXPECT_EQ(marginal.areas.eprom_verify(), 1);
  EXPECT_EQ(marginal.areas.fail_addr, 5u);

  Psd4Rig secured(kPsd401A1);
  secured.buffer[psd::kAcrStart + psd::kSecurityOffset] = 0xFE;
  EXPECT_EQ(secured.areas.acr_prog(), 0);
  EXPECT_EQ(secured.areas.acr_verify_on(), 0);
  EXPECT_EQ(secured.driver.psd4_check(), psd::kPsd4Secured);
}

}  // namespace
