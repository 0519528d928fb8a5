// The PSD3xx engine: type rows and configuration bits, the driver's latch values, and
// area routines round trip through the simulated PSD3xx.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "platform/port_trace.hpp"
#include "psd/port_profile.hpp"
#include "psd/psd3_areas.hpp"
#include "psd/psd3_types.hpp"
#include "sim/chips/periph/psd3xx.hpp"

namespace {

using platform::LatchAccess;
using device_rig::kBase;
constexpr std::uint32_t kBufferSize = 0x21000;

sim::SimConfig psd3_config() {
  sim::SimConfig c;
  c.vop.base_code = 5;
  c.vhh.base_code = 14;
  c.vcc.base_code = 15;
  return c;
}

sim::chips::Psd3Geometry geometry(const psd::Psd3TypeRow& t) {
  return {t.eprom_end + 1, psd::psd3_301_group(t.dev_class) ? 448 : 576, int(t.port_end - t.port_start + 1)};
}

// Keys for the Esc test: a key waits from the n-th look on.
struct ScriptedKeys final : port::KeyInput {
  int looks = 0, pending_from = -1;
  std::uint16_t key = port::keycode::kEsc;
  std::vector<std::uint16_t> pushed;
  bool key_pending() override { return pending_from >= 0 && looks++ >= pending_from; }
  std::uint16_t read_key(int) override {
    pending_from = -1;
    return key;
  }
  void push_back(std::uint16_t k) override { pushed.push_back(k); }
};

struct PsdRig {
  explicit PsdRig(int typno, const std::string& part = "")
      : type(*psd::psd3_type(0, typno)),
        bench("psd3xx-periph", {.model = part_of(type, part),
                                .configure = [](sim::SimConfig& c) { c = psd3_config(); },
                                .port_profile = psd::psd3_port(),
                                .record = true,
                                .op = {},
                                .init_pins = true}),
        driver(*port, type),
        buffer(kBufferSize, 0xFF),
        areas(driver, buffer, [this](std::uint32_t a) { shown.push_back(a); }) {
    port->checks.set_keys(&keys);
    trace.clear();
  }
  static std::unique_ptr<sim::ChipModel> part_of(const psd::Psd3TypeRow& type, const std::string& part) {
    std::string error;
    auto model = sim::chips::make_psd3xx(geometry(type), part, error);
    EXPECT_TRUE(model) << error;
    return model;
  }
  std::vector<std::uint8_t> written(std::uint8_t code) const {
    std::vector<std::uint8_t> v;
    for (const LatchAccess& a : platform::latch_accesses(trace.transfers(), kBase))
      if (a.kind == LatchAccess::Kind::Write && a.code == code) v.push_back(a.value);
    return v;
  }
  // A random image of every area, its missing bits cleared. The address bit that
  // reaches no pin (13 on the 64K types, 14 on the 128K types) selects no other cell, so
  // both halves it would tell apart hold the same bytes.
  void random_image(unsigned seed) {
    std::mt19937 random(seed);
    for (std::uint32_t a = 0; a <= type.port_end; ++a) buffer[a] = std::uint8_t(random());
    const std::uint32_t unwired = unwired_bit();
    for (std::uint32_t a = 0; unwired && a <= type.eprom_end; ++a)
      if (a & unwired) buffer[a] = buffer[a & ~unwired];
    psd::mask_cfg_bits(type, buffer);
    buffer[type.acr_end] |= psd::kSecaBit;  // not secured
  }

  std::uint32_t unwired_bit() const {
    return type.eprom_end == 0x0FFFF ? 0x2000u : type.eprom_end == 0x1FFFF ? 0x4000u : 0;
  }

  psd::Psd3TypeRow type;
  device_rig::Rig bench;
  sim::SimulatedProgrammer& programmer = bench.programmer;
  platform::TracingPortBus& trace = bench.trace();
  std::unique_ptr<port::Port>& port = bench.port;
  ScriptedKeys keys;
  psd::Psd3Driver driver;
  std::vector<std::uint8_t> buffer;
  std::vector<std::uint32_t> shown;
  psd::Psd3Areas areas;
};

TEST(Psd3Types, BothMakersIndexOneTable) {
  EXPECT_EQ(psd::psd3_type(1, 3)->name, "PSD312");
  EXPECT_EQ(psd::psd3_type(0, 3)->name, "PSD312");
  EXPECT_EQ(psd::psd3_type(0, 17)->name, "ZPSD313V");
  EXPECT_FALSE(psd::psd3_type(1, 6));
  EXPECT_FALSE(psd::psd3_type(0, 18));
  EXPECT_FALSE(psd::psd3_type(0, -1));
  EXPECT_FALSE(psd::psd3_type(2, 0));
}

TEST(Psd3Types, MaskCfgBitsAfterFFh) {
  const psd::Psd3TypeRow t = *psd::psd3_type(0, 0);
  std::vector<std::uint8_t> b(kBufferSize, 0xFF);
  psd::mask_cfg_bits(t, b);
  for (std::uint32_t o = 0; o < 448; ++o) ASSERT_EQ(b[t.pad_start + o], (o / 8) % 2 ? 0x03 : 0x07) << o;
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + t.acr_start, b.begin() + t.acr_end + 1),
            (std::vector<std::uint8_t>{0x07, 0x07, 0x0B, 0x07}));
  EXPECT_EQ(std::vector<std::uint8_t>(b.begin() + t.port_start, b.begin() + t.port_end + 1),
            (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0x07}));
  EXPECT_EQ(b[0x7FFF], 0xFF);
  EXPECT_EQ(t.acr_end, 0x081D3u);  // SECA: bit 1 of the last ACR byte
  EXPECT_EQ(psd::psd3_type(0, 2)->acr_end, 0x10253u);
  // The other mask sets.
  EXPECT_EQ(psd::psd3_acr_mask(1, 0), 0x05);
  EXPECT_EQ(psd::psd3_acr_mask(6, 1), 0x0F);
  EXPECT_EQ(psd::psd3_acr_mask(7, 0), 0x0D);
}

TEST(Psd3Driver, AddressAndPadIndexLatches) {
  PsdRig rig(0);
  rig.driver.psd3_addr(0x1234);
  EXPECT_EQ(rig.written(0xE2).back() & 0x70, 0x00);
  EXPECT_EQ(rig.written(0xE4).back(), 0x22);
  EXPECT_EQ(rig.written(0xE3).back(), 0x34);
  rig.trace.clear();
  rig.driver.psd3_pad_addr(0x1FF);
  EXPECT_EQ(rig.written(0xE2).back() & 0x70, 0x70);
  EXPECT_EQ(rig.written(0xE3).back(), 0x02);
  EXPECT_EQ(rig.written(0xE4).back(), 0xF8);
  // The order E2h, E4h, E3h for an address.
  rig.trace.clear();
  rig.driver.psd3_addr(0);
  std::vector<std::uint8_t> order;
  for (const LatchAccess& a : platform::latch_accesses(rig.trace.transfers(), kBase)) order.push_back(a.code);
  EXPECT_EQ(order, (std::vector<std::uint8_t>{0xE2, 0xE4, 0xE3}));
}

TEST(Psd3Driver, AddressBitsThatReachNoPin) {
  struct Case {
    int typno;
    std::uint32_t address;
    std::uint8_t e2_high, e4;
  };
  // 64K: bits 15-17 on E2h, bit 12 on E4h bit 4, bit 14 on bit 7, bit 13 nowhere;
  // 128K: bits 16-18 on E2h, bit 13 on E4h bit 5, bit 15 on bit 7, bit 14 nowhere.
  for (const Case c : {Case{2, 0xE000, 0x01, 0x80}, Case{2, 0x2000, 0x00, 0x00}, Case{4, 0x1E000, 0x01, 0xA0},
                       Case{4, 0x4000, 0x00, 0x00}}) {
    PsdRig rig(c.typno);
    rig.driver.psd3_addr(c.address);
    EXPECT_EQ(rig.written(0xE2).back() >> 4 & 7, c.e2_high) << std::hex << c.address;
    EXPECT_EQ(rig.written(0xE4).back(), c.e4) << std::hex << c.address;
  }
}

TEST(Psd3Driver, UnknownControlCodeOnlyPulsesPinFive) {
  PsdRig rig(0);
  const std::uint64_t t0 = rig.programmer.clock().peek_ns();
  rig.driver.psd3_ctrl(16);
  const auto accesses = platform::latch_accesses(rig.trace.transfers(), kBase);
  ASSERT_EQ(accesses.size(), 2u);
  EXPECT_EQ(accesses[0].code, 0xE8);
  EXPECT_EQ(accesses[0].value, 0x10);
  EXPECT_EQ(accesses[1].value, 0x00);
  EXPECT_GE(rig.programmer.clock().peek_ns() - t0, 200'100'000u);
}

TEST(Psd3Driver, ThreeBitReadAndIdByte) {
  PsdRig rig(0, "psd3xx:blank+id=f3");
  EXPECT_EQ(rig.driver.psd_data_in(true), 0x07);  // nothing drives: FFh
  EXPECT_EQ(rig.driver.psd_data_in(false), 0xFF);
  rig.driver.psd3_read_id();
  EXPECT_EQ(rig.driver.psd_id, 0xF3);
  for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(rig.programmer.latch(std::uint8_t(code)), 0xFF) << code;
  EXPECT_EQ(rig.programmer.latch(0xEE), 0x00);
  EXPECT_EQ(rig.programmer.latch(0xE8), 0x00);
}

// Every area programmed and verified, then read back into a fresh buffer.
TEST(Psd3Areas, ProgramVerifyAndReadRoundTrip) {
  for (int typno : {0, 2, 6}) {  // PSD301, PSD302, PSD301L
    SCOPED_TRACE(typno);
    PsdRig rig(typno);
    rig.random_image(unsigned(typno) + 1);
    auto& a = rig.areas;
    EXPECT_EQ(a.eprom_blank(), 0);
    EXPECT_EQ(a.pad_blank(), 0);
    EXPECT_EQ(a.acr_blank(), 0);
    EXPECT_EQ(a.port_blank(), 0);
    EXPECT_EQ(a.eprom_prog(), 0);
    EXPECT_EQ(a.eprom_verify(), 0);
    const bool b = a.pad_algorithm_b();
    EXPECT_EQ(b ? a.pad_prog_b() : a.pad_prog_a(), 0);
    EXPECT_EQ(b ? a.pad_verify_b() : a.pad_verify_a(), 0);
    EXPECT_EQ(a.port_prog(), 0);
    EXPECT_EQ(a.port_verify(), 0);
    EXPECT_EQ(a.acr_prog(), 0);
    EXPECT_EQ(a.acr_verify_on(), 0);
    EXPECT_EQ(a.acr_verify(), 0);
    EXPECT_NE(a.eprom_blank(), 0);
    EXPECT_EQ(rig.shown.back(), rig.type.acr_end);

    const std::vector<std::uint8_t> image = rig.buffer;
    std::fill(rig.buffer.begin(), rig.buffer.end(), 0x5A);
    EXPECT_EQ(a.eprom_read(), 0);
    EXPECT_EQ(a.pad_read(), 0);
    EXPECT_EQ(a.acr_read(), 0);
    EXPECT_EQ(a.port_read(), 0);
    const std::uint32_t first_pad = psd::psd3_301_group(rig.type.dev_class) ? 64 : 0;
    for (std::uint32_t i = 0; i <= rig.type.port_end; ++i) {
      if (i > rig.type.eprom_end && i < rig.type.pad_start) continue;
      if (i > rig.type.pad_end && i < rig.type.acr_start) continue;
      if (i > rig.type.acr_end && i < rig.type.port_start) continue;
      if (i >= rig.type.pad_start && i < rig.type.pad_start + first_pad) {
        ASSERT_EQ(rig.buffer[i], psd::psd3_pad_bits(i - rig.type.pad_start)) << std::hex << i;  // never programmed
        continue;
      }
      ASSERT_EQ(rig.buffer[i], image[i]) << std::hex << i;
    }
  }
}

TEST(Psd3Areas, AcrAndPortBytesAsWritten) {
  struct Case {
    int typno;
    std::uint8_t acr2, written;
  };
  for (const Case c : {Case{2, 0x00, 0xF4}, Case{0, 0x00, 0xFC}}) {
    PsdRig rig(c.typno);
    rig.random_image(9);
    rig.buffer[rig.type.acr_start + 2] = c.acr2;
    EXPECT_EQ(rig.areas.acr_prog(), 0);
    EXPECT_EQ(rig.areas.acr_verify_on(), 0);
    const std::vector<std::uint8_t> e1 = rig.written(0xE1);
    EXPECT_NE(std::find(e1.begin(), e1.end(), c.written), e1.end()) << int(c.written);
  }
  PsdRig rig(0);
  rig.random_image(3);
  rig.buffer[rig.type.port_start + 4] = 0x05;
  EXPECT_EQ(rig.areas.port_prog(), 0);
  const std::vector<std::uint8_t> e1 = rig.written(0xE1);
  EXPECT_NE(std::find(e1.begin(), e1.end(), 0xFD), e1.end());
  EXPECT_EQ(rig.areas.port_verify(), 0);
}

TEST(Psd3Areas, PadBlankCheckSkipsTheFirstCellsOfThe301Group) {
  PsdRig rig(0);
  EXPECT_EQ(rig.areas.pad_blank(), 0);
  // The first index placed is 64: E4h bits 3-7 = index bits 4-8 = 4.
  EXPECT_EQ(rig.written(0xE4).at(2), 0x20);  // after the mode entry's and the control code's
  PsdRig r302(2);
  r302.areas.pad_blank();
  EXPECT_EQ(r302.written(0xE4).at(2), 0x20);  // offset 0 is device cell 64
}

TEST(Psd3Areas, PadAlgorithmBStopsAfter250Pulses) {
  PsdRig rig(2);
  rig.random_image(4);
  const std::uint32_t cell = rig.type.pad_start;
  rig.buffer[cell] = 0x00;
  EXPECT_EQ(rig.areas.pad_prog_b(), 0);
  rig.buffer[cell] = 0x07;  // a cleared bit never comes back
  rig.trace.clear();
  EXPECT_EQ(rig.areas.pad_prog_b(), 1);
  EXPECT_EQ(rig.areas.fail_addr, cell);
  // Pin 6 raised at that cell until WorkOFF takes Vop off pin 7 (its initio raises every
  // TTL line after that).
  int pulses = 0;
  for (const LatchAccess& a : platform::latch_accesses(rig.trace.transfers(), kBase)) {
    if (a.kind != LatchAccess::Kind::Write) continue;
    if (a.code == 0xE8 && !(a.value & 0x40) && pulses > 0) break;
    if (a.code == 0xE0 && (a.value & 0x20)) ++pulses;
  }
  EXPECT_EQ(pulses, 250);
}

// The Part's wiring of a 64K type leaves address bit 13 off the pins: an image whose
// halves differ there cannot be programmed.
TEST(Psd3Areas, SixtyFourKImageThatNeedsAddressBitThirteenFails) {
  PsdRig rig(2);
  rig.random_image(8);
  rig.buffer[0x0005] = 0x0F;
  rig.buffer[0x2005] = 0xF0;
  EXPECT_EQ(rig.areas.eprom_prog(), 1);
  EXPECT_EQ(rig.areas.fail_addr, 0x2005u);
}

TEST(Psd3Areas, EscStopsTheEpromBlankCheckAtItsAddress) {
  PsdRig rig(0);
  rig.keys.pending_from = 0x13;  // the 20th look: address 1300h
  EXPECT_EQ(rig.areas.eprom_blank(), 3);
  EXPECT_EQ(rig.areas.fail_addr, 0x1300u);
  PsdRig other(0);
  other.keys.pending_from = 0x13;
  other.keys.key = 'x';
  EXPECT_EQ(other.areas.eprom_blank(), 0);
  EXPECT_EQ(other.keys.pushed, (std::vector<std::uint16_t>{'x'}));
}

TEST(Psd3Areas, MarginalCellFailsOnlyTheLowVerifyPass) {
  PsdRig rig(0, "psd3xx:blank+marginal=291.4");
  rig.random_image(5);
  rig.buffer[0x123] = 0x00;
  EXPECT_EQ(rig.areas.eprom_prog(), 0);
  EXPECT_EQ(rig.areas.eprom_verify(), 1);
  EXPECT_EQ(rig.areas.fail_addr, 0x123u);
  EXPECT_EQ(rig.areas.eprom_read(), 0);  // at 5 V it reads as programmed
  EXPECT_EQ(rig.buffer[0x123], 0x00);
}

TEST(Psd3Areas, StuckCellFailsTheProgramAfter25Pulses) {
  PsdRig rig(0, "psd3xx:blank+stuck=16.0");
  rig.random_image(6);
  rig.buffer[16] = 0xFE;
  EXPECT_EQ(rig.areas.eprom_prog(), 1);
  EXPECT_EQ(rig.areas.fail_addr, 16u);
}

TEST(Psd3Areas, EmptySocketAndRefusedDescriptions) {
  std::string error;
  EXPECT_FALSE(sim::chips::make_psd3xx({}, "psd3xx:-", error));
  EXPECT_TRUE(error.empty());
  for (const char* d : {"psd3xx:blank+marginal=32768.0", "psd3xx:blank+id=100", "gal16v8", "psd3xx:blank+secured",
                        "psd3xx:blank,blank"}) {
    EXPECT_FALSE(sim::chips::make_psd3xx({}, d, error)) << d;
    EXPECT_FALSE(error.empty()) << d;
  }
}

}  // namespace
