#include "sim/programmer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sim_fixture.hpp"

namespace {

using sim::Model;
using sim::SimConfig;
using sim::SimulatedProgrammer;
using sim_test::read_index;
using sim_test::write_latch;

constexpr std::uint16_t kBase = 0x2E0;

SimConfig config_for(Model model) {
  SimConfig config;
  config.model = model;
  return config;
}

TEST(SimulatedProgrammer, LatchWritesLandInTheSelectedLatchAndPinsReadBackTheOutputLatch) {
  SimulatedProgrammer p;
  for (int g = 0; g < 5; ++g) EXPECT_EQ(read_index(p, kBase, 0xE0 + g), 0xFF) << "idle pins, group " << g;

  write_latch(p, kBase, 0xE2, 0x5A);
  EXPECT_EQ(p.latch(0xE2), 0x5A);
  EXPECT_EQ(read_index(p, kBase, 0xE2), 0x5A);
  EXPECT_EQ(read_index(p, kBase, 0xE2), 0x5A) << "reading does not change the output latch";
  EXPECT_FALSE(p.socket().level(17)) << "pin 17 = latch E2h bit 0";
  EXPECT_TRUE(p.socket().level(18));

  // Every latch of the map keeps its value; none reads back through its own index.
  for (int code = 0xE5; code <= 0xF8; ++code) {
    write_latch(p, kBase, std::uint8_t(code), std::uint8_t(code ^ 0x3C));
    EXPECT_EQ(p.latch(std::uint8_t(code)), code ^ 0x3C) << std::hex << code;
  }
  EXPECT_EQ(read_index(p, kBase, 0xE5), 0xFF) << "write-only DAC latch: nothing drives the bus";
}

TEST(SimulatedProgrammer, TheIndexPortAloneSelectsAndOtherPortsDoNothing) {
  SimulatedProgrammer p;
  p.out(kBase, 0xE0);
  p.out(kBase + 1, 0x00);
  p.out(kBase + 3, 0x00);
  EXPECT_EQ(p.latch(0xE0), 0xFF);
  p.out(kBase + 2, 0x12);
  p.out(kBase + 2, 0x34);  // the selection stays until the next select
  EXPECT_EQ(p.latch(0xE0), 0x34);
  EXPECT_EQ(p.in(kBase), 0xFF);
  EXPECT_EQ(p.in(kBase + 1), 0xFF);
}

TEST(SimulatedProgrammer, ExtendedLatchesExistOnTheLaterModelOnly) {
  SimulatedProgrammer later(config_for(Model::Later));
  EXPECT_EQ(later.latch(0xF6), 0x80) << "power-on idle";
  EXPECT_EQ(later.latch(0x06), 0xFF);
  for (int code = 1; code <= 7; ++code) write_latch(later, kBase, std::uint8_t(code), std::uint8_t(0x10 + code));
  for (int code = 1; code <= 7; ++code) EXPECT_EQ(later.latch(std::uint8_t(code)), 0x10 + code);

  SimulatedProgrammer earlier(config_for(Model::Earlier));
  write_latch(earlier, kBase, 0x01, 0x55);
  EXPECT_EQ(earlier.latch(0x01), 0x00);
  EXPECT_EQ(earlier.latch(0xF6), 0x00);
}

TEST(SimulatedProgrammer, AdaptorIdentityIsReadAtIndexZeroOfTheLaterModel) {
  struct Case {
    Model model;
    std::optional<std::uint8_t> adaptor;
    std::uint8_t expected;
  };
  for (const Case& c : {Case{Model::Later, 1, 0x01}, Case{Model::Later, 0x37, 0x37},
                        Case{Model::Later, std::nullopt, 0xFF}, Case{Model::Earlier, 1, 0xFF}}) {
    SimConfig config = config_for(c.model);
    config.adaptor = c.adaptor;
    SimulatedProgrammer p(config);
    EXPECT_EQ(read_index(p, kBase, 0x00), c.expected);
  }
}

TEST(SimulatedProgrammer, ModelSignatureAfterTheModelTestSetUp) {
  // The programs' rule: any of bits 7, 5, 1 set means the earlier model.
  SimulatedProgrammer earlier(config_for(Model::Earlier));
  EXPECT_NE(sim_test::model_test_read(earlier, kBase) & 0xA2, 0);
  SimulatedProgrammer later(config_for(Model::Later));
  EXPECT_EQ(sim_test::model_test_read(later, kBase) & 0xA2, 0);

  // The upd78p form writes 8Fh to F6h.
  SimulatedProgrammer variant(config_for(Model::Earlier));
  write_latch(variant, kBase, 0xE7, 0x91);
  write_latch(variant, kBase, 0xF6, 0x8F);
  EXPECT_TRUE(variant.model_test_set_up());

  // Outside the set-up E1h reads the pins on both models.
  write_latch(earlier, kBase, 0xE7, 0x00);
  write_latch(earlier, kBase, 0xE1, 0x5D);
  EXPECT_EQ(read_index(earlier, kBase, 0xE1), 0x5D);
}

TEST(SimulatedProgrammer, LedIsBit3OfF7) {
  SimulatedProgrammer p;
  EXPECT_FALSE(p.led_on());
  write_latch(p, kBase, 0xF7, 0x08);
  EXPECT_TRUE(p.led_on());
  write_latch(p, kBase, 0xF7, 0xF7);
  EXPECT_FALSE(p.led_on());
}

TEST(SimulatedProgrammer, DirectWritesAreRecordedAndLoadNoLatch) {
  SimulatedProgrammer p;
  write_latch(p, kBase, 0xE0, 0x11);  // E0h stays selected
  p.clock().wait_until_ns(5000);
  p.out_direct(kBase + 2, 0x00);
  p.out_direct(kBase + 2, 0xE4);
  EXPECT_EQ(p.latch(0xE0), 0x11);
  ASSERT_EQ(p.direct_writes().size(), 2u);
  EXPECT_EQ(p.direct_writes()[0], (sim::DirectWrite{kBase + 2, 0x00, 5000}));
  EXPECT_EQ(p.direct_writes()[1].value, 0xE4);
}

TEST(SimulatedProgrammer, AnswersAtItsBaseOnlyAndNotAtAllWhenAbsent) {
  SimConfig config;
  config.base = 0x278;
  SimulatedProgrammer p(config);
  EXPECT_TRUE(p.programmer_present(0x278));
  EXPECT_FALSE(p.programmer_present(0x2E0));
  write_latch(p, 0x2E0, 0xE0, 0x00);
  EXPECT_EQ(p.latch(0xE0), 0xFF);
  EXPECT_EQ(read_index(p, 0x2E0, 0x00), 0xFF);
  EXPECT_EQ(read_index(p, 0x278, 0x00), 0x01);

  config.present = false;
  SimulatedProgrammer absent(config);
  EXPECT_FALSE(absent.programmer_present(0x278));
  write_latch(absent, 0x278, 0xE0, 0x00);
  EXPECT_EQ(absent.latch(0xE0), 0xFF);
  for (std::uint8_t index : {0x00, 0xE0, 0xE1, 0xE4, 0xE7}) EXPECT_EQ(read_index(absent, 0x278, index), 0xFF);
}

TEST(SimulatedProgrammer, VoltagesFollowTheDacCodesAndTheSwitches) {
  SimulatedProgrammer p;
  write_latch(p, kBase, 0xE5, 125 + 6);   // Vop 12.5 V
  write_latch(p, kBase, 0xE6, 213 + 10);  // VHH 12.5 V
  write_latch(p, kBase, 0xE7, 125 + 15);  // VCC 5.0 V
  EXPECT_EQ(p.socket().vop_mv(), 12500);
  EXPECT_EQ(p.socket().vhh_mv(), 12500);
  EXPECT_EQ(p.socket().vcc_mv(), 5000);
  for (int pin = 1; pin <= 40; ++pin) EXPECT_EQ(p.socket().voltage(pin), sim::PinVoltage{}) << pin;

  write_latch(p, kBase, 0xED, 0x20);  // VCC on pin 30
  write_latch(p, kBase, 0xEB, 0x08);  // Vop on pin 28
  write_latch(p, kBase, 0xF3, 0x20);  // VHH on pin 30
  write_latch(p, kBase, 0xEE, 0x08);  // VCC on pin 7
  write_latch(p, kBase, 0xF5, 0x10);  // VHH on the position of ED bit 4: pin 31
  EXPECT_EQ(p.socket().voltage(30), (sim::PinVoltage{5000, 0, 12500}));
  EXPECT_EQ(p.socket().voltage(28), (sim::PinVoltage{0, 12500, 0}));
  EXPECT_EQ(p.socket().voltage(7), (sim::PinVoltage{5000, 0, 0}));
  EXPECT_EQ(p.socket().voltage(31), (sim::PinVoltage{0, 0, 12500}));
  EXPECT_EQ(p.socket().vcc_pins(), sim::latch::pin_bit(30) | sim::latch::pin_bit(7));

  // Codes at or below a DAC's base are 0 V (initio writes 0 to all three).
  write_latch(p, kBase, 0xE7, 0);
  write_latch(p, kBase, 0xE5, 6);
  EXPECT_EQ(p.socket().voltage(30).vcc_mv, 0);
  EXPECT_EQ(p.socket().vop_mv(), 0);
}

TEST(SimulatedProgrammer, TheHighestLevelOnPinsFollowsEverySupplyLatchAsItChanges) {
  SimulatedProgrammer p;
  const std::uint64_t pin28 = sim::latch::pin_bit(28), pin31 = sim::latch::pin_bit(31);
  write_latch(p, kBase, 0xE0, 0x00);  // pins 1-8 low
  EXPECT_EQ(p.socket().max_mv(sim::latch::pin_bit(1)), 0);
  EXPECT_EQ(p.socket().max_mv(pin28), sim::kTtlHighMv) << "a TTL high";
  write_latch(p, kBase, 0xEB, 0x08);       // Vop on pin 28, its DAC still at 0
  EXPECT_EQ(p.socket().level_mv(28), sim::kTtlHighMv);
  write_latch(p, kBase, 0xE5, 100 + 6);    // Vop 10.0 V while switched on
  EXPECT_EQ(p.socket().level_mv(28), 10000);
  write_latch(p, kBase, 0xF6, 0x01);       // VHH on the position of EE bit 0: pin 27
  write_latch(p, kBase, 0xE6, 213 + 10);   // VHH 12.5 V
  EXPECT_EQ(p.socket().voltage(27), (sim::PinVoltage{0, 0, 12500}));
  EXPECT_EQ(p.socket().max_mv(pin28 | sim::latch::pin_bit(27)), 12500);
  write_latch(p, kBase, 0xF6, 0x00);
  EXPECT_EQ(p.socket().max_mv(pin28 | sim::latch::pin_bit(27)), 10000) << "VHH switched off again";
  write_latch(p, kBase, 0xE5, 0);
  EXPECT_EQ(p.socket().max_mv(pin28 | pin31), sim::kTtlHighMv);
}

TEST(SimulatedProgrammer, DacScalesAreData) {
  SimConfig config;
  config.vcc = {6, 40};  // a program that writes VCC codes with offset 6
  SimulatedProgrammer p(config);
  write_latch(p, kBase, 0xE7, 125 + 6);
  EXPECT_EQ(p.socket().vcc_mv(), 5000);
}

TEST(SimulatedProgrammer, TransfersAndClockReadsCostVirtualTimeAndWaitsJump) {
  SimConfig config;
  config.transfer_ns = 1000;
  config.clock_read_ns = 100;
  SimulatedProgrammer p(config);
  platform::Clock& clock = p.clock();
  EXPECT_EQ(clock.peek_ns(), 0u);
  p.out(kBase, 0xE0);
  p.in(kBase + 2);
  EXPECT_EQ(clock.peek_ns(), 2000u);
  EXPECT_EQ(clock.now_ns(), 2000u) << "a read gives the time it was made";
  EXPECT_EQ(clock.peek_ns(), 2100u) << "and then costs its time";
  clock.wait_until_ns(50'000'000);
  EXPECT_EQ(clock.peek_ns(), 50'000'000u);
  clock.wait_until_ns(10);
  EXPECT_EQ(clock.peek_ns(), 50'000'000u) << "time never runs back";

  // A loop that polls the BIOS tick until it changes ends.
  const std::uint32_t tick = clock.bios_ticks();
  int reads = 0;
  while (clock.bios_ticks() == tick) ++reads;
  EXPECT_GT(reads, 0);
}

// A part that logs what it is told, with the time, and pulls pin 9 (E1h bit 0) low while
// E0h bit 0 is low; it lets changes of `ignored` pass it by.
class Logger final : public sim::ChipModel {
 public:
  struct Event {
    int what;  // a latch select code, or 0x100 + the group read
    std::uint8_t latch;
    std::uint64_t time_ns;
    friend bool operator==(const Event&, const Event&) = default;
  };
  explicit Logger(std::vector<Event>& log, int ignored = -1, bool own_loop = false)
      : log_(log), ignored_(ignored), own_loop_(own_loop) {}
  void latch_changed(sim::Socket& socket, std::uint8_t code) override {
    log_.push_back({code, socket.latch(code), socket.now_ns()});
    if (code == 0xE0) socket.drive(sim::latch::pin_bit(9), 0);
    if (code == 0xE0 && (socket.latch(0xE0) & 1)) socket.release(sim::latch::pin_bit(9));
  }
  void before_read(sim::Socket& socket, int group) override { log_.push_back({0x100 + group, 0, socket.now_ns()}); }
  bool acts_on(std::uint8_t code) const override { return code != ignored_; }
  RunLoop run_loop() const override { return own_loop_ ? &SimulatedProgrammer::run_loop_for<Logger> : nullptr; }

 private:
  std::vector<Event>& log_;
  int ignored_;
  bool own_loop_;
};

// Selects, writes (one changing nothing, one to a latch the programmer does not have),
// reads of pins and of an index that reads nothing, and transfers at other ports.
std::vector<platform::BusTransfer> mixed_run() {
  const std::uint16_t d = kBase + 2;
  return {{kBase, 0xE0, false}, {d, 0xFE, false}, {d, 0xFE, false}, {kBase, 0xE1, false}, {d, 0, true},
          {kBase + 1, 0x55, false}, {kBase, 0, true}, {kBase, 0xE5, false}, {d, 0x40, false}, {kBase, 0x30, false},
          {d, 0x12, false}, {d, 0, true}, {kBase, 0xE3, false}, {d, 0x5A, false}, {kBase, 0xE0, false},
          {d, 0xFF, false}, {kBase, 0xE1, false}, {d, 0, true}};
}

// Two programmers with the same logging part, one driven call by call and one by runs.
struct CallsAndRun {
  CallsAndRun(bool present, int ignored, bool own_loop = false)
      : by_call(config(present)), by_run(config(present)) {
    by_call.plug(std::make_unique<Logger>(log_calls, ignored));
    by_run.plug(std::make_unique<Logger>(log_run, ignored, own_loop));
  }
  static SimConfig config(bool present) {
    SimConfig c;
    c.present = present;
    return c;
  }
  // What the part was told, the transfers and the time they took, and every latch.
  void expect_same() {
    EXPECT_EQ(log_run, log_calls);
    EXPECT_EQ(by_run.transfers(), by_call.transfers());
    EXPECT_EQ(by_run.clock().peek_ns(), by_call.clock().peek_ns());
    for (int code = 0; code < 256; ++code) EXPECT_EQ(by_run.latch(std::uint8_t(code)), by_call.latch(std::uint8_t(code)));
  }
  std::vector<Logger::Event> log_calls, log_run;
  SimulatedProgrammer by_call, by_run;
};

TEST(SimulatedProgrammer, ARunActsAsItsTransfersMadeOneByOne) {
  struct Case {
    const char* name;
    bool present;
    int ignored;
  };
  for (const Case c : {Case{"every latch", true, -1}, Case{"E3h ignored", true, 0xE3}, Case{"absent", false, -1}}) {
    SCOPED_TRACE(c.name);
    CallsAndRun p(c.present, c.ignored);
    std::vector<platform::BusTransfer> calls = mixed_run(), run = mixed_run();
    for (platform::BusTransfer& t : calls) {
      if (t.in) t.value = p.by_call.in(t.port);
      else p.by_call.out(t.port, t.value);
    }
    p.by_run.transfer(run);

    for (std::size_t i = 0; i < run.size(); ++i) EXPECT_EQ(run[i].value, calls[i].value) << "transfer " << i;
    p.expect_same();
    if (c.present) {
      EXPECT_EQ(calls.back().value, 0xFF) << "pin 9 released again";
      EXPECT_EQ(calls[4].value, 0xFE) << "pin 9 pulled low by the part";
    }
  }
}

// The latch accesses of mixed_run()'s transfers at the base: each select folded into
// the access after it.
std::vector<platform::LatchTransfer> mixed_latch_run() {
  return {{0xE0, 0xFE, true, false}, {0xE0, 0xFE, false, false}, {0xE1, 0, true, true},  {0xE5, 0x40, true, false},
          {0x30, 0x12, true, false}, {0x30, 0, false, true},     {0xE3, 0x5A, true, false}, {0xE0, 0xFF, true, false},
          {0xE1, 0, true, true}};
}

TEST(SimulatedProgrammer, ALatchRunActsAsItsTransfersMadeOneByOne) {
  struct Case {
    const char* name;
    bool present;
    int ignored;
    bool own_loop;
    std::uint16_t base;  // where the run is sent
  };
  for (const Case c : {Case{"every latch", true, -1, false, kBase}, Case{"E3h ignored", true, 0xE3, false, kBase},
                       Case{"the part's own loop", true, 0xE3, true, kBase}, Case{"absent", false, -1, false, kBase},
                       Case{"another base", true, -1, true, kBase + 0x10}}) {
    SCOPED_TRACE(c.name);
    CallsAndRun p(c.present, c.ignored, c.own_loop);
    std::vector<std::uint8_t> read_by_call;
    std::vector<platform::LatchTransfer> run = mixed_latch_run();
    for (const platform::LatchTransfer& t : run) {
      if (t.select) p.by_call.out(c.base, t.code);
      if (t.in) read_by_call.push_back(p.by_call.in(std::uint16_t(c.base + 2)));
      else p.by_call.out(std::uint16_t(c.base + 2), t.value);
    }
    p.by_run.latch_transfer(c.base, std::uint16_t(c.base + 2), run);

    std::vector<std::uint8_t> read_by_run;
    for (const platform::LatchTransfer& t : run)
      if (t.in) read_by_run.push_back(t.value);
    EXPECT_EQ(read_by_run, read_by_call);
    p.expect_same();
    if (c.present && c.base == kBase) { EXPECT_EQ(read_by_run.front(), 0xFE) << "pin 9 pulled low by the part"; }
  }
}

TEST(SimulatedProgrammer, ASelectAndDataPairActsAsItsTwoTransfers) {
  struct Case {
    const char* name;
    bool present;
    int ignored;
    std::uint16_t base;
  };
  for (const Case c : {Case{"every latch", true, -1, kBase}, Case{"E3h ignored", true, 0xE3, kBase},
                       Case{"absent", false, -1, kBase}, Case{"another base", true, -1, kBase + 0x10}}) {
    SCOPED_TRACE(c.name);
    CallsAndRun p(c.present, c.ignored);
    const std::uint16_t data = std::uint16_t(c.base + 2);
    std::vector<std::uint8_t> read_by_call, read_by_pair;
    for (const platform::LatchTransfer& t : mixed_latch_run()) {
      if (t.select) p.by_call.out(c.base, t.code);
      if (t.in) read_by_call.push_back(p.by_call.in(data));
      else p.by_call.out(data, t.value);

      if (t.select && t.in) read_by_pair.push_back(p.by_run.latch_in(c.base, data, t.code));
      else if (t.select) p.by_run.latch_out(c.base, data, t.code, t.value);
      else if (t.in) read_by_pair.push_back(p.by_run.in(data));
      else p.by_run.out(data, t.value);
    }
    EXPECT_EQ(read_by_pair, read_by_call);
    p.expect_same();
    if (c.present && c.base == kBase) {
      EXPECT_EQ(read_by_pair.front(), 0xFE) << "pin 9 pulled low by the part";
    }
  }
}

TEST(SimulatedProgrammer, APartIsToldOnlyOfTheLatchesItActsOn) {
  std::vector<Logger::Event> log;
  SimulatedProgrammer p;
  p.plug(std::make_unique<Logger>(log, 0xE3));
  write_latch(p, kBase, 0xE3, 0x12);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(read_index(p, kBase, 0xE3), 0x12) << "the latch itself is loaded";
  log.clear();
  p.unplug();
  write_latch(p, kBase, 0xE3, 0x34);  // an empty socket: nobody to tell
  p.plug(std::make_unique<Logger>(log));
  write_latch(p, kBase, 0xE3, 0x56);
  EXPECT_EQ(log, (std::vector<Logger::Event>{{0xE3, 0x56, p.clock().peek_ns()}}));
}

// Records a breach whenever E2h changes.
class Touchy final : public sim::ChipModel {
 public:
  void latch_changed(sim::Socket& socket, std::uint8_t code) override {
    if (code == 0xE2) socket.record({sim::Rule::UnknownSequence, "E2h", 0, socket.now_ns(), "moved", "touchy"});
  }
};

TEST(SimulatedProgrammer, ARunStoppedAtABreachCountsTheTransfersMadeUpToIt) {
  for (const bool latch_run : {false, true}) {
    SCOPED_TRACE(latch_run ? "latch run" : "transfer run");
    SimConfig config;
    config.stop_at_breach = true;
    SimulatedProgrammer p(config);
    p.plug(std::make_unique<Touchy>());
    const std::uint16_t d = kBase + 2;
    std::vector<platform::BusTransfer> run = {
        {kBase, 0xE1, false}, {d, 0x01, false}, {kBase, 0xE2, false}, {d, 0x02, false}, {kBase, 0xE1, false},
        {d, 0x03, false}};
    std::vector<platform::LatchTransfer> accesses = {
        {0xE1, 0x01, true, false}, {0xE2, 0x02, true, false}, {0xE1, 0x03, true, false}};
    auto make = [&] {
      if (latch_run) p.latch_transfer(kBase, d, accesses);
      else p.transfer(run);
    };
    EXPECT_THROW(make(), sim::BreachStop);
    EXPECT_EQ(p.transfers(), 4u);
    EXPECT_EQ(p.clock().peek_ns(), 4 * config.transfer_ns);
    EXPECT_EQ(p.latch(0xE1), 0x01) << "nothing after the breach";
    ASSERT_EQ(p.breaches().entries().size(), 1u);
    EXPECT_EQ(p.breaches().entries()[0].time_ns, 4 * config.transfer_ns);
    // Only the first breach ends a run; later ones are recorded.
    run[3].value = 0x04;
    accesses[1].value = 0x04;
    EXPECT_NO_THROW(make());
    EXPECT_EQ(p.breaches().take().size(), 2u);
  }
}

}  // namespace
