#include "platform/port_trace.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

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

// A trace into a pipe whose reader goes away: every transfer still reaches the bus, and
// the trace stops with one message naming the file and the reason.
TEST(TraceFileBus, AReaderThatLeavesStopsTheTraceWithOneMessage) {
  std::string pattern = (std::filesystem::temp_directory_path() / "trace-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::filesystem::path fifo = std::filesystem::path(pattern) / "trace.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  auto inner = std::make_unique<StubBus>();
  StubBus& stub = *inner;
  std::vector<std::string> told;
  std::string error;
  auto bus = platform::TraceFileBus::open(fifo, std::move(inner), error,
                                          [&](const std::string& message) { told.push_back(message); });
  ASSERT_TRUE(bus) << error;
  ::close(reader);
  for (int i = 0; i < 100000; ++i) bus->out(0x2E2, std::uint8_t(i));
  EXPECT_EQ(stub.writes[0x2E2], std::uint8_t(99999));
  EXPECT_FALSE(bus->writing());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], fifo.string() + ": Broken pipe; the trace stopped there");
  bus.reset();
  std::filesystem::remove_all(pattern);
}

}  // namespace
