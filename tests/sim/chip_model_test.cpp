// A tiny part in the socket: powered from pin 40 at 4.5 V or more, it drives pins
// 9-16 with the inverse of pins 1-8, times the low pulses on pin 17 and holds pin 18
// low (busy) for 100 us after each pulse.

#include <gtest/gtest.h>

#include <vector>

#include "sim/programmer.hpp"
#include "sim_fixture.hpp"

namespace {

using sim::latch::pin_bit;
using sim_test::read_index;
using sim_test::write_latch;

constexpr std::uint16_t kBase = 0x2E0;
constexpr std::uint64_t kOutputs = 0xFFull << 8;  // pins 9-16

class Inverter final : public sim::ChipModel {
 public:
  void plugged(sim::Socket& socket) override { ++plugs; }
  void latch_changed(sim::Socket& socket, std::uint8_t code) override {
    ++changes;
    const bool powered = (socket.vcc_pins() & pin_bit(40)) && socket.vcc_mv() >= 4500;
    if (!powered) {
      socket.release_all();
      return;
    }
    const std::uint64_t inputs = socket.programmer_levels() & 0xFF;
    socket.drive(kOutputs, ~inputs << 8);
    const bool strobe = socket.programmer_high(17);
    if (!strobe && strobe_high_) pulse_start_ = socket.now_ns();
    if (strobe && !strobe_high_) {
      pulses_ns.push_back(socket.now_ns() - pulse_start_);
      busy_until_ = socket.now_ns() + 100'000;
    }
    strobe_high_ = strobe;
  }
  void before_read(sim::Socket& socket, int group) override {
    if (group == 2) socket.drive_pin(18, socket.now_ns() >= busy_until_);
  }

  int plugs = 0, changes = 0;
  std::vector<std::uint64_t> pulses_ns;

 private:
  bool strobe_high_ = true;
  std::uint64_t pulse_start_ = 0, busy_until_ = 0;
};

void power_up(sim::SimulatedProgrammer& p) {
  write_latch(p, kBase, 0xE7, 125 + 15);
  write_latch(p, kBase, 0xED, 0x01);  // VCC on pin 40
}

TEST(ChipModel, EmptySocketPinsReadAsTheOutputLatch) {
  sim::SimulatedProgrammer p;
  write_latch(p, kBase, 0xE1, 0xA5);
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0xA5);
  EXPECT_EQ(p.chip(), nullptr);
}

TEST(ChipModel, PartDrivesPinsBackAndTheReadIsLatchAndPart) {
  sim::SimulatedProgrammer p;
  auto owned = std::make_unique<Inverter>();
  Inverter& chip = *owned;
  p.plug(std::move(owned));
  EXPECT_EQ(chip.plugs, 1);

  write_latch(p, kBase, 0xE0, 0x0F);
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0xFF) << "unpowered part drives nothing";

  power_up(p);
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0xF0);
  write_latch(p, kBase, 0xE0, 0x3C);
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0xC3);
  // A pin the part drives high still reads low while the programmer holds it low.
  write_latch(p, kBase, 0xE1, 0x0F);
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0x03);

  const int changes = chip.changes;
  write_latch(p, kBase, 0xE0, 0x3C);
  EXPECT_EQ(chip.changes, changes) << "an unchanged value is no change";

  EXPECT_TRUE(p.unplug());
  EXPECT_EQ(read_index(p, kBase, 0xE1), 0x0F) << "the socket is empty again";
}

TEST(ChipModel, PartMeasuresPulsesInVirtualTimeAndAnswersWithTime) {
  sim::SimConfig config;
  config.transfer_ns = 1000;
  sim::SimulatedProgrammer p(config);
  auto owned = std::make_unique<Inverter>();
  Inverter& chip = *owned;
  p.plug(std::move(owned));
  power_up(p);

  write_latch(p, kBase, 0xE2, 0xFE);  // pin 17 low
  p.clock().wait_ns(1'000'000);       // 1 ms pulse
  write_latch(p, kBase, 0xE2, 0xFF);
  ASSERT_EQ(chip.pulses_ns.size(), 1u);
  // The select and the data transfer of the rising edge come after the wait.
  EXPECT_EQ(chip.pulses_ns[0], 1'000'000u + 2000u);

  EXPECT_FALSE(read_index(p, kBase, 0xE2) & 0x02) << "busy right after the pulse";
  p.clock().wait_ns(100'000);
  EXPECT_TRUE(read_index(p, kBase, 0xE2) & 0x02) << "ready 100 us later";
}

TEST(ChipModel, PollingAPinMakesTimePass) {
  sim::SimulatedProgrammer p;
  p.plug(std::make_unique<Inverter>());
  power_up(p);
  write_latch(p, kBase, 0xE2, 0xFE);
  write_latch(p, kBase, 0xE2, 0xFF);
  int polls = 0;
  while (!(read_index(p, kBase, 0xE2) & 0x02)) ASSERT_LT(++polls, 1'000'000);
  EXPECT_GT(polls, 0);
}

}  // namespace
