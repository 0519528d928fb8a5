// The DRAM module driver: its latch sequences, and round trips through the simulated
// modules in their RM1A and RM1B adaptors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "dram_simm/driver.hpp"
#include "dram_simm/pattern.hpp"
#include "dram_simm/port_profile.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/memory/simm.hpp"

namespace {

using dram_simm::load_module_type;
using dram_simm::LoadedType;
using platform::LatchAccess;

using device_rig::kBase;

sim::SimConfig dram_config() {
  sim::SimConfig c;
  c.vcc.base_code = 15;
  c.vhh.base_code = 10;
  return c;
}

// The driver on the simulated programmer with a module of the type in its adaptor.
struct DramRig {
  explicit DramRig(int typno, const std::string& module = "")
      : type(*load_module_type(typno)),
        bench("dram-simm-test", {.model = module_of(type, module),
                                 .configure = [](sim::SimConfig& c) { c = dram_config(); },
                                 .port_profile = dram_simm::port_profile(),
                                 .record = true,
                                 .op = {}}),
        driver(*port) {
    pattern.resize(65536);
  }
  static std::unique_ptr<sim::ChipModel> module_of(const LoadedType& type, const std::string& module) {
    std::string error;
    const auto& e = type.entry;
    auto model = sim::chips::make_simm({e.pins, e.rows, e.cols, e.width, e.banks}, module, error);
    EXPECT_TRUE(model) << error;
    return model;
  }

  // A run up to the pin check, as the tests do it.
  void power_on() {
    port->pins.initio();
    driver.module_power_on(type);
    generator.fill(std::span(pattern).first(32768));
  }
  std::vector<LatchAccess> accesses() const { return platform::latch_accesses(trace.transfers(), kBase); }
  // The values written to one latch since the trace was cleared.
  std::vector<std::uint8_t> written(std::uint8_t code) const {
    std::vector<std::uint8_t> v;
    for (const LatchAccess& a : accesses())
      if (a.kind == LatchAccess::Kind::Write && a.code == code) v.push_back(a.value);
    return v;
  }

  LoadedType type;
  device_rig::Rig bench;
  sim::SimulatedProgrammer& programmer = bench.programmer;
  platform::TracingPortBus& trace = bench.trace();
  std::unique_ptr<port::Port>& port = bench.port;
  dram_simm::ModuleDriver driver;
  dram_simm::PatternGenerator generator;
  std::vector<std::uint8_t> pattern;
};

TEST(DramPattern, FirstBytesAndTheSequenceRunsOn) {
  dram_simm::PatternGenerator g;
  std::vector<std::uint8_t> first(4);
  g.fill(first);
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0x29, 0x23, 0xBE, 0x84}));
  // A fresh generator's fifth byte is what the second fill starts with.
  dram_simm::PatternGenerator h;
  for (int i = 0; i < 4; ++i) h.next();
  EXPECT_EQ(g.next(), h.next());
}

TEST(DramDriver, DataBitNumberIsOnePlusTheHighestDifferingBit) {
  EXPECT_EQ(dram_simm::data_bit_number(0x5A ^ 0x80, 0x5A), 8);
  EXPECT_EQ(dram_simm::data_bit_number(0x5A ^ 0x01, 0x5A), 1);
  EXPECT_EQ(dram_simm::data_bit_number(0x5A ^ 0x81, 0x5A), 8);
  EXPECT_EQ(dram_simm::data_bit_number(0x5A, 0x5A), 0);
}

TEST(DramDriver, Rm1aRowX8OneColumnIsTheFixedSequence) {
  DramRig rig(0);
  rig.power_on();
  rig.driver.rm1a_idle(rig.type);
  rig.trace.clear();
  const std::uint8_t P[1] = {0x5A};
  EXPECT_EQ(rig.driver.rm1a_row_x8(3, 1, P), 0);
  using K = LatchAccess::Kind;
  const std::vector<LatchAccess> expected = {
      {K::Write, 0xE0, 3},    {K::Write, 0xE1, 0},    {K::Write, 0xE2, 0xFC}, {K::Write, 0xE0, 0},
      {K::Write, 0xE1, 0},    {K::Write, 0xE3, 0x5A}, {K::Write, 0xE2, 0xF8}, {K::Write, 0xE2, 0xFC},
      {K::Write, 0xE2, 0xFF}, {K::Write, 0xE0, 3},    {K::Write, 0xE1, 0},    {K::Write, 0xE2, 0xFE},
      {K::Write, 0xE0, 0},    {K::Write, 0xE1, 0},    {K::Write, 0xE2, 0xFA}, {K::Write, 0xE3, 0xFF},
      {K::Read, 0xE3, 0x5A},  {K::Write, 0xE2, 0xFE}, {K::Write, 0xE2, 0xFF}};
  EXPECT_EQ(rig.accesses(), expected);
  // Consecutive transfers to one latch select it once: 15 selections for 19 transfers.
  int selects = 0;
  for (const auto& t : rig.trace.transfers()) selects += t.kind == platform::TransferKind::Out && t.port == kBase;
  EXPECT_EQ(selects, 15);
}

TEST(DramDriver, E2Bit3IsHighOnlyInTheX8RowRoutine) {
  struct Case {
    int typno;
    bool pin;
    bool bit3_high;
  };
  for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{0, true, false}, Case{1, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.typno << (c.pin ? " pin" : " row"));
    DramRig rig(c.typno);
    rig.power_on();
    rig.driver.rm1a_idle(rig.type);
    rig.generator.fill(rig.pattern);
    rig.trace.clear();
    const std::uint16_t n = rig.type.entry.cols;
    const int r = c.pin ? (rig.type.parity() ? rig.driver.rm1a_pin_x9(n, rig.pattern) : rig.driver.rm1a_pin_x8(n, rig.pattern))
                        : (rig.type.parity() ? rig.driver.rm1a_row_x9(7, n, rig.pattern)
                                             : rig.driver.rm1a_row_x8(7, n, rig.pattern));
    EXPECT_EQ(r, 0);
    const std::vector<std::uint8_t> e2 = rig.written(0xE2);
    ASSERT_FALSE(e2.empty());
    for (std::uint8_t v : e2) ASSERT_EQ((v & 0x08) != 0, c.bit3_high) << int(v);
  }
}

TEST(DramDriver, PinRoutinesReadWithoutReleasingTheDataLines) {
  for (int typno : {0, 1}) {
    DramRig rig(typno);
    rig.power_on();
    rig.driver.rm1a_idle(rig.type);
    rig.trace.clear();
    const std::uint16_t n = rig.type.entry.cols;
    EXPECT_EQ(typno ? rig.driver.rm1a_pin_x9(n, rig.pattern) : rig.driver.rm1a_pin_x8(n, rig.pattern), 0);
    // Every FFh on E3h belongs to a pattern byte, never to a release before a read.
    const auto a = rig.accesses();
    for (std::size_t i = 1; i < a.size(); ++i)
      if (a[i].kind == LatchAccess::Kind::Read) {
        EXPECT_NE(a[i - 1].code, a[i].code);
        break;
      }
    int e3_writes = int(rig.written(0xE3).size());
    EXPECT_EQ(e3_writes, n);  // the write pass only
  }
}

TEST(DramDriver, Rm1aFailuresNameTheChip) {
  struct Case {
    int typno;
    const char* module;
    int code;
  };
  const Case cases[] = {
      {0, "simm:module+chip=8", 8}, {0, "simm:module+chip=1", 1},
      {1, "simm:module+parity", 9}, {1, "simm:module+parity+chip=3", 9},  // parity is compared first
      {1, "simm:module+chip=5", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    DramRig rig(c.typno, c.module);
    rig.power_on();
    rig.driver.rm1a_idle(rig.type);
    const std::uint16_t n = rig.type.entry.cols;
    EXPECT_EQ(rig.type.parity() ? rig.driver.rm1a_row_x9(0, n, rig.pattern) : rig.driver.rm1a_row_x8(0, n, rig.pattern),
              c.code);
    EXPECT_EQ(rig.type.parity() ? rig.driver.rm1a_pin_x9(n, rig.pattern) : rig.driver.rm1a_pin_x8(n, rig.pattern),
              c.code);
  }
}

TEST(DramDriver, Rm1aFailingColumnStopsTheRoutine) {
  DramRig rig(1, "simm:module+cell=4.9.8");
  rig.power_on();
  rig.driver.rm1a_idle(rig.type);
  rig.trace.clear();
  EXPECT_EQ(rig.driver.rm1a_row_x9(4, rig.type.entry.cols, rig.pattern), 9);
  EXPECT_EQ(rig.written(0xE3).size(), 2u * 10);  // columns 0 to 9: pattern byte and release
  EXPECT_EQ(rig.driver.rm1a_row_x9(5, rig.type.entry.cols, rig.pattern), 0);
}

TEST(DramDriver, CounterPulsesFromTheShadow) {
  DramRig rig(17);
  rig.port->pins.initio();
  rig.trace.clear();
  rig.driver.latch_e2_b0_pulse();
  EXPECT_EQ(rig.written(0xE2), (std::vector<std::uint8_t>{0xFF, 0xFE}));
  rig.driver.latch_e2_b0_pulse();
  EXPECT_EQ(rig.written(0xE2), (std::vector<std::uint8_t>{0xFF, 0xFE, 0xFF, 0xFE}));
  rig.driver.latch_e1_b7_pulse();
  rig.driver.latch_e1_b7_pulse();
  EXPECT_EQ(rig.written(0xE1), (std::vector<std::uint8_t>{0xFF, 0x7F, 0xFF, 0x7F}));
}

TEST(DramDriver, Rm1bSequencesOfTheFirstColumn) {
  DramRig rig(12);  // 512K x 32, two banks
  rig.port->pins.initio();
  rig.trace.clear();
  rig.driver.module_power_on(rig.type);
  EXPECT_EQ(rig.written(0xEC), (std::vector<std::uint8_t>{0x01}));
  EXPECT_EQ(rig.written(0xEE), (std::vector<std::uint8_t>{0x3C}));
  EXPECT_EQ(rig.written(0xE7), (std::vector<std::uint8_t>{0x8C}));
  EXPECT_EQ(rig.written(0xF5), (std::vector<std::uint8_t>{0x00}));
  EXPECT_GE(rig.programmer.clock().peek_ns(), 501'000'000u);
  EXPECT_EQ(rig.written(0xE1), (std::vector<std::uint8_t>{0xFD, 0xF9, 0xFD, 0xF9, 0xFF}));  // rm1b_init
  EXPECT_EQ(rig.written(0xE0), (std::vector<std::uint8_t>{0xDF, 0xFF}));
  rig.trace.clear();
  EXPECT_EQ(rig.driver.rm1b_pin(1, rig.pattern), 0);
  EXPECT_EQ(rig.written(0xE1), (std::vector<std::uint8_t>{0xDF, 0xD3, 0xE3, 0xE1, 0xE3, 0xE3, 0xA3,  // write
                                                          0xDF, 0xDB, 0xEB, 0xE9, 0xEB, 0xEB, 0xAB}));
  EXPECT_EQ(rig.written(0xE0), (std::vector<std::uint8_t>{0xFD, 0xFB, 0xFF}));
  rig.trace.clear();
  rig.driver.latch_e1_b7_pulse();
  EXPECT_EQ(rig.driver.rm1b_row_2bank(2, rig.pattern), 0);
  EXPECT_EQ(rig.written(0xE1), (std::vector<std::uint8_t>{0xFF, 0x7F,                                  // next row
                                                          0x5F, 0x53, 0x63, 0x61, 0x63, 0x63, 0x23,  // write
                                                          0x21, 0x23, 0x63, 0x23,                    // column 1
                                                          0x5F, 0x5B, 0x6B, 0x69, 0x6B,              // bank 1
                                                          0x5F, 0x6F, 0x6D, 0x6F, 0x6F, 0x2F,        // bank 2
                                                          0x5F, 0x5B, 0x6B, 0x69, 0x6B,              // column 1
                                                          0x5F, 0x6F, 0x6D, 0x6F, 0x6F, 0x2F}));
  EXPECT_EQ(rig.written(0xE0), (std::vector<std::uint8_t>{0xDF, 0xFF, 0xFD, 0xFB, 0xFF, 0xDF, 0xDD, 0xBB, 0xFF,
                                                          0xFF, 0xFD, 0xFB, 0xFF, 0xDF, 0xDD, 0xBB, 0xFF}));
}

TEST(DramDriver, Rm1bFailuresNameTheGroupAndByte) {
  struct Case {
    int typno;
    const char* module;
    int code;
    std::uint16_t offset;
    std::uint8_t flipped;  // bad_byte XOR the pattern byte
  };
  const Case cases[] = {
      {10, "simm:module+cell=0.5.24", 0x0102, 10, 0x01},  // group 2, high byte, column 5
      {10, "simm:module+cell=0.0.0", 0x0001, 0, 0x01},    // group 1, low byte
      {11, "simm:module+cell=0.3.27", 0x0102, 6, 0x01},   // DQ27 of a 36-bit module: high byte of group 2
      {11, "simm:module+cell=0.3.9", 0x0101, 6, 0x01},    // DQ9: high byte of group 1
      {12, "simm:module+cell=512.2.16", 0x0002, 4, 0x01}, // the second bank's row 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    DramRig rig(c.typno, c.module);
    rig.power_on();
    const std::uint16_t n = rig.type.entry.cols;
    const int r = rig.type.entry.banks == 2 ? (rig.driver.latch_e2_b0_pulse(), rig.driver.rm1b_row_2bank(n, rig.pattern))
                                            : rig.driver.rm1b_pin(n, rig.pattern);
    EXPECT_EQ(r, c.code);
    EXPECT_EQ(rig.driver.bad_offset, c.offset);
    EXPECT_EQ(rig.driver.bad_byte ^ rig.pattern[c.offset + (c.code >> 8)], c.flipped);
  }
}

TEST(DramDriver, Rm1bRowCounterFollowsThePulses) {
  DramRig rig(10, "simm:module+cell=2.7.3");
  rig.power_on();
  const std::uint16_t n = rig.type.entry.cols;
  EXPECT_EQ(rig.driver.rm1b_pin(n, rig.pattern), 0);
  rig.driver.latch_e1_b7_pulse();
  EXPECT_EQ(rig.driver.rm1b_row_1bank(n, rig.pattern), 0);
  rig.driver.latch_e1_b7_pulse();
  EXPECT_EQ(rig.driver.rm1b_row_1bank(n, rig.pattern), 0x0001);  // row 2
  EXPECT_EQ(rig.driver.rm1b_row_1bank(n, rig.pattern), 0x0001);  // still row 2
  EXPECT_EQ(rig.driver.rm1b_pin(n, rig.pattern), 0);               // back at row 0
}

TEST(DramDriver, PinsCheckIgnoresE2Bit3) {
  struct Case {
    int typno;
    const char* module;
    int result;
  };
  const Case cases[] = {{0, "", 0},
                        {0, "simm:module+short=20", 0},
                        {0, "simm:module+short=3", 1},
                        {17, "simm:module+short=28", 1},
                        {17, "simm:-", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    DramRig rig(c.typno, c.module);
    rig.power_on();
    EXPECT_EQ(rig.driver.module_pins_check(), c.result);
  }
}

TEST(DramDriver, Pin17VhhPulseAndSupplyLevels) {
  DramRig rig(1);
  rig.power_on();
  EXPECT_EQ(rig.programmer.socket().voltage(34).vcc_mv, 5000);
  rig.driver.rm1a_idle(rig.type);
  rig.trace.clear();
  rig.driver.pin17_vhh_pulse();
  EXPECT_EQ(rig.written(0xE6), (std::vector<std::uint8_t>{0x5F}));
  EXPECT_EQ(rig.written(0xE2), (std::vector<std::uint8_t>{0xFF, 0xFE}));
  EXPECT_EQ(rig.written(0xF2), (std::vector<std::uint8_t>{0x01, 0x00}));
  EXPECT_EQ(rig.programmer.latch(0xE6), 0x5F);
}

TEST(DramSimm, Rm1bSaysSoWhenItSeesAnotherSequence) {
  DramRig rig(10);
  rig.power_on();
  rig.driver.rm1a_idle(rig.type);  // nothing on RM1B
  rig.driver.rm1a_row_x8(0, 4, rig.pattern);
  const std::vector<sim::Breach> seen = rig.programmer.breaches().take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().rule, sim::Rule::UnknownSequence);
  EXPECT_EQ(seen.front().part, "RM1B");
}

TEST(DramSimm, DescriptionsItRefuses) {
  for (const char* d : {"simm:module+chip=9", "simm:module+dq=8", "simm:module+parity", "simm:chip", "gal16v8",
                        "simm:module+stuck=1.2", "simm:module+short=41", "simm:module,module"}) {
    SCOPED_TRACE(d);
    std::string error;
    const int typno = std::string(d).find("dq") != std::string::npos ? 11 : 0;
    const std::optional<LoadedType> type = load_module_type(typno);
    const auto& e = type->entry;
    EXPECT_FALSE(sim::chips::make_simm({e.pins, e.rows, e.cols, e.width, e.banks}, d, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
