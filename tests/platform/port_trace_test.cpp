#include "platform/port_trace.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::LatchAccess;
using platform::PortTransfer;
using platform::TransferKind;

// A bus whose reads answer from a table and whose clock moves only when told to;
// peek_ns() differs from now_ns() so the trace shows which one it reads.
class StubBus final : public platform::PortBus {
 public:
  class StubClock final : public platform::Clock {
   public:
    std::uint64_t now_ns() const override { return 999'999; }
    std::uint64_t peek_ns() const override { return t; }
    void wait_until_ns(std::uint64_t d) override { t = std::max(t, d); }
    std::uint64_t t = 0;
  };

  void out(std::uint16_t port, std::uint8_t value) override { writes[port] = value, clock_.t += 10; }
  std::uint8_t in(std::uint16_t port) override { return clock_.t += 10, answers[port]; }
  void out_direct(std::uint16_t port, std::uint8_t value) override { direct[port] = value; }
  bool programmer_present(std::uint16_t base) override { return base == 0x2E0; }
  platform::Clock& clock() override { return clock_; }

  std::map<std::uint16_t, std::uint8_t> writes, answers, direct;
  StubClock clock_;
};

TEST(TracingPortBus, RecordsEveryTransferWithItsTimeAndForwardsIt) {
  StubBus inner;
  inner.answers[0x2E2] = 0x5D;
  platform::TracingPortBus trace(inner);
  trace.out(0x2E0, 0xE1);
  EXPECT_EQ(trace.in(0x2E2), 0x5D);
  trace.out_direct(0x2E2, 0xE4);
  EXPECT_EQ(inner.writes[0x2E0], 0xE1);
  EXPECT_EQ(inner.direct[0x2E2], 0xE4);
  EXPECT_TRUE(trace.programmer_present(0x2E0));
  EXPECT_EQ(&trace.clock(), &inner.clock());
  EXPECT_EQ(trace.transfers(), (std::vector<PortTransfer>{{TransferKind::Out, 0x2E0, 0xE1, 0},
                                                          {TransferKind::In, 0x2E2, 0x5D, 10},
                                                          {TransferKind::OutDirect, 0x2E2, 0xE4, 20}}));
  EXPECT_EQ(to_string(trace.transfers()[1]), "in 2E2 5D @10");

  trace.set_recording(false);
  trace.out(0x2E0, 0xE0);
  EXPECT_EQ(trace.transfers().size(), 3u);
  EXPECT_EQ(inner.writes[0x2E0], 0xE0) << "still forwarded";
  trace.clear();
  EXPECT_TRUE(trace.transfers().empty());
}

TEST(TracingPortBus, LatchAccessesDecodeTheSelectThenDataProtocol) {
  const std::vector<PortTransfer> raw = {
      {TransferKind::Out, 0x2E2, 0x01, 0},       // data before any select: left out
      {TransferKind::Out, 0x2E0, 0xE7, 0},       {TransferKind::Out, 0x2E2, 0x91, 0},
      {TransferKind::Out, 0x2E2, 0x92, 0},       // the same latch again
      {TransferKind::Out, 0x378, 0xAA, 0},       // another base
      {TransferKind::Out, 0x2E0, 0xE1, 0},       {TransferKind::In, 0x2E2, 0x5D, 0},
      {TransferKind::OutDirect, 0x2E2, 0x00, 0},
  };
  const auto accesses = platform::latch_accesses(raw, 0x2E0);
  EXPECT_EQ(accesses, (std::vector<LatchAccess>{{LatchAccess::Kind::Write, 0xE7, 0x91},
                                                {LatchAccess::Kind::Write, 0xE7, 0x92},
                                                {LatchAccess::Kind::Read, 0xE1, 0x5D},
                                                {LatchAccess::Kind::Direct, 0, 0x00}}));
  std::string text;
  for (const auto& a : accesses) text += to_string(a) + " ";
  EXPECT_EQ(text, "E7=91 E7=92 E1?5D direct 00 ");
}

}  // namespace
