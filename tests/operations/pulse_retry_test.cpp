// The pulse-retry byte programming on the simulated programmer: a one-time-programmable
// part whose cells take a given number of pulses, the pulses read off the port trace
// with the simulator's virtual clock.
#include <gtest/gtest.h>

#include <map>

#include "bench.hpp"
#include "operations/pulse_retry.hpp"
#include "sim/chip_model.hpp"
#include "sim/socket.hpp"

namespace {

using namespace ops_test;

// The test part's wiring: data on pins 1-8 (latch E0h), address on latches E3h and E4h,
// the programming pulse on latch E2h bit 7 and the output enable on bit 6 (both active
// low), the supply switched by latch EEh bits 3-4 and the programming voltage by E8h bit 6.
class TestSteps final : public operations::PulseSteps {
 public:
  explicit TestSteps(port::PortState& io) : io_(io) {}
  void supply_on() override { io_.set_latch_bits(0xEE, 0x18); }
  void supply_off() override { io_.clear_latch_bits(0xEE, 0x18); }
  void vpp_on() override { io_.set_latch_bits(0xE8, 0x40); }
  void vpp_off() override { io_.clear_latch_bits(0xE8, 0x40); }
  void address(std::uint32_t a) override {
    io_.load_latch(0xE3, std::uint8_t(a));
    io_.load_latch(0xE4, std::uint8_t(a >> 8));
  }
  void data(std::uint8_t value) override { io_.load_latch(0xE0, value); }
  void pulse_on() override { io_.clear_latch_bits(0xE2, 0x80); }
  void pulse_off() override { io_.set_latch_bits(0xE2, 0x80); }
  void output_on() override { io_.clear_latch_bits(0xE2, 0x40); }
  void output_off() override { io_.set_latch_bits(0xE2, 0x40); }
  std::uint8_t read_data() override {
    io_.load_latch(0xE0, 0xFF);
    return io_.read_index(0xE0);
  }

 private:
  port::PortState& io_;
};

// Erased cells read FFh; a cell takes the data on the pins after `needed` pulses.
class OtpPart final : public sim::ChipModel {
 public:
  std::map<std::uint32_t, int> needed;  // pulses each address needs (default 1; 0: never takes)
  std::map<std::uint32_t, std::uint8_t> cells;

  void latch_changed(sim::Socket& socket, std::uint8_t code) override {
    const std::uint32_t a = socket.latch(0xE3) | std::uint32_t(socket.latch(0xE4)) << 8;
    const bool pulse = !(socket.latch(0xE2) & 0x80);
    if (code == 0xE2 && pulse && !pulse_ && (socket.latch(0xE8) & 0x40)) {
      const int need = needed.count(a) ? needed[a] : 1;
      if (need > 0 && ++pulses_[a] >= need) cells[a] = std::uint8_t(cell(a) & socket.latch(0xE0));
    }
    pulse_ = pulse;
    if (!(socket.latch(0xE2) & 0x40))
      socket.drive(0xFF, cell(a));
    else
      socket.release(0xFF);
  }

 private:
  std::uint8_t cell(std::uint32_t a) const { return cells.count(a) ? cells.at(a) : 0xFF; }
  std::map<std::uint32_t, int> pulses_;
  bool pulse_ = false;
};

struct Pulse {
  std::uint32_t address;
  std::uint64_t width_ns;
};

// The programming pulses on the trace: latch E2h bit 7 low to high, with the address
// latched at the time.
std::vector<Pulse> pulses_on(const std::vector<platform::PortTransfer>& trace) {
  std::vector<Pulse> out;
  std::uint8_t selected = 0, e3 = 0, e4 = 0;
  constexpr std::uint64_t kNone = ~std::uint64_t(0);
  std::uint64_t started = kNone;  // time of the falling edge
  for (const auto& t : trace) {
    if (t.kind != platform::TransferKind::Out) continue;
    if (t.port == 0x2E0) {
      selected = t.value;
      continue;
    }
    if (selected == 0xE3) e3 = t.value;
    if (selected == 0xE4) e4 = t.value;
    if (selected != 0xE2) continue;
    const bool low = !(t.value & 0x80);
    if (low && started == kNone) started = t.time_ns;
    if (!low && started != kNone) {
      out.push_back({std::uint32_t(e3 | e4 << 8), t.time_ns - started});
      started = kNone;
    }
  }
  return out;
}

constexpr std::uint64_t kMs = 1000000;

struct PulseBench : Bench {
  PulseBench() : Bench("upd71p301-mcu"), steps(port->io), poll(desk, false), counter(console, 8, 73, 4),
                 programmer_loop(port->pins, steps, poll, counter) {
    auto owned = std::make_unique<OtpPart>();
    part = owned.get();
    Bench::programmer.plug(std::move(owned));
    for (std::uint32_t a = 0; a < buffer.size(); ++a) buffer[a] = std::uint8_t(a * 7);
  }
  int program(operations::Zone z) {
    trace.clear();
    return programmer_loop.progop(z, [this](std::uint32_t b) { return buffer[b]; }, {125, 125});
  }
  // Pulses of one address: the tries, then the over-program pulse.
  std::vector<std::uint64_t> widths_at(std::uint32_t a) const {
    std::vector<std::uint64_t> w;
    for (const Pulse& p : pulses_on(trace.transfers()))
      if (p.address == a) w.push_back(p.width_ns);
    return w;
  }

  TestSteps steps;
  operations::AbortPoll poll;
  operations::CounterDisplay counter;
  operations::PulseRetryProgrammer programmer_loop;
  OtpPart* part = nullptr;
};

void expect_width(std::uint64_t width, std::uint64_t ms) {
  EXPECT_GE(width, ms * kMs);
  EXPECT_LT(width, ms * kMs + 50000);
}

TEST(PulseRetry, OneByteZoneTakesOnePulseAndOneOverProgramPulseOfFourTimes) {
  PulseBench b;
  EXPECT_EQ(b.program({0x40, 0x40, 0x1234}), 0);
  EXPECT_EQ(b.programmer_loop.resultadr, 0x1234);  // the last address programmed
  EXPECT_EQ(b.part->cells.at(0x1234), std::uint8_t(0x40 * 7));
  const auto w = b.widths_at(0x1234);
  ASSERT_EQ(w.size(), 2u);
  expect_width(w[0], 1);
  expect_width(w[1], 4);
  EXPECT_EQ(b.text(8, 73, 4), "1234");
}

TEST(PulseRetry, AByteThatTakesThreePulsesGetsTwelveMilliseconds) {
  PulseBench b;
  b.part->needed[0x11] = 3;
  EXPECT_EQ(b.program({0x10, 0x12, 0x10}), 0);
  const auto w = b.widths_at(0x11);
  ASSERT_EQ(w.size(), 4u);
  for (int i = 0; i < 3; ++i) expect_width(w[std::size_t(i)], 1);
  expect_width(w[3], 12);
  EXPECT_EQ(b.widths_at(0x12).size(), 2u);
  EXPECT_EQ(b.programmer_loop.resultadr, 0x12);
}

TEST(PulseRetry, AByteThatNeverTakesGets25PulsesAndNoOverProgramPulse) {
  PulseBench b;
  b.part->needed[0x05] = 0;
  EXPECT_EQ(b.program({0, 0x0F, 0}), 1);
  EXPECT_EQ(b.programmer_loop.resultadr, 0x05);
  const auto w = b.widths_at(0x05);
  ASSERT_EQ(w.size(), 25u);
  for (std::uint64_t width : w) expect_width(width, 1);
  EXPECT_TRUE(b.widths_at(0x06).empty());  // programming stopped there
  b.expect_latches_idle();
}

TEST(PulseRetry, EscIsSeenOnlyWhereTheAddressCrossesAMultipleOf256) {
  PulseBench b;
  b.keys.typed_ahead(kEsc);
  EXPECT_EQ(b.program({0, 0x20, 0xF0}), 1);
  EXPECT_EQ(b.programmer_loop.resultadr, 0x100);
  EXPECT_EQ(b.widths_at(0xFF).size(), 2u);
  EXPECT_TRUE(b.widths_at(0x100).empty());
  EXPECT_EQ(b.text(8, 73, 4), "0100");
}

TEST(PulseRetry, PowersUpAndDownInOrder) {
  PulseBench b;
  b.program({0, 0, 0});
  std::vector<std::uint8_t> codes;
  for (const auto& a : platform::latch_accesses(b.trace.transfers(), 0x2E0))
    if (a.kind == platform::LatchAccess::Kind::Write && (a.code == 0xE7 || a.code == 0xE5 || a.code == 0xEE ||
                                                         a.code == 0xE8))
      codes.push_back(a.code);
  ASSERT_GE(codes.size(), 8u);
  const std::vector<std::uint8_t> up{0xE7, 0xE5, 0xEE, 0xE8};
  EXPECT_EQ(std::vector<std::uint8_t>(codes.begin(), codes.begin() + 4), up);
  const std::vector<std::uint8_t> down{0xE8, 0xEE, 0xE5, 0xE7};
  EXPECT_EQ(std::vector<std::uint8_t>(codes.begin() + 4, codes.begin() + 8), down);
  b.expect_latches_idle();
}

TEST(PulseRetry, TheProgramScreenReportsTheFailingByte) {
  PulseBench b;
  b.part->needed[0x2A] = 0;
  b.zone = {0x20, 0x2F, 0x20};
  b.device.answer = [&](const ScriptedModule::Call& c) {
    return c.op == Op::Program ? b.program(b.zone) : 0;
  };
  b.device.failing = [&] { return std::uint32_t(b.programmer_loop.resultadr); };
  b.keys.text("y");
  b.run(Screen::Program);
  EXPECT_EQ(b.text(13, 41, 24), "Program error ! at 002A ");
}

}  // namespace
