/*
 * Drives the parallel-port bus over a fake register set that logs every access as text, then
 * compares the log, order included, at three base addresses. The bus owns the fake, but the log
 * belongs to the test, so it can be read and cleared between bases.
 */
#include "platform/port_ppdev.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FakeRegisters final : public platform::ParportRegisters {
 public:
  explicit FakeRegisters(std::vector<std::string>& log) : log_(log) {}
  void write_data(std::uint8_t v) override { log_.push_back("data=" + std::to_string(v)); }
  // The comma operator logs first and then yields the constant. The three reads return different
  // constants, which shows which register answered.
  std::uint8_t read_data() override { return log_.push_back("data?"), 0x11; }
  std::uint8_t read_status() override { return log_.push_back("status?"), 0x22; }
  void write_control(std::uint8_t v) override { log_.push_back("control=" + std::to_string(v)); }
  std::uint8_t read_control() override { return log_.push_back("control?"), 0x33; }

 private:
  std::vector<std::string>& log_;
};

TEST(PpdevBackend, PortOffsetsMapOntoTheThreeRegistersAtEveryBase) {
  std::vector<std::string> log;
  auto bus = platform::make_parport_bus(std::make_unique<FakeRegisters>(log));
  for (std::uint16_t base : {0x378, 0x278, 0x3BC}) {
    log.clear();
    bus->out(base, 1);
    bus->out(base + 1, 2);  // the status register takes no writes
    bus->out(base + 2, 3);
    // E4h is 228, so the direct write reaches the control register unchanged.
    bus->out_direct(base + 2, 0xE4);
    EXPECT_EQ(bus->in(base), 0x11);
    EXPECT_EQ(bus->in(base + 1), 0x22);
    EXPECT_EQ(bus->in(base + 2), 0x33);
    EXPECT_EQ(log, (std::vector<std::string>{"data=1", "control=3", "control=228", "data?", "status?", "control?"}));
  }
}

}  // namespace
