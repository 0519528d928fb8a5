// Latch runs: the transfers a call-by-call latch sequence makes, handed to the bus in runs;
// queued reads filled in, the rest made when the scope ends or dropped when the bus throws.
#include "port/latch_run.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "port/latch_lines.hpp"
#include "support/recording_bus.hpp"

namespace {

using port::LatchRun;
using port_test::RecordingBus;

constexpr std::uint16_t kBase = 0x2E0;

// Passes every transfer on to a recording bus; counts the runs handed over, and throws
// at the transfer numbered `throw_at` (counting from 1; 0: never).
class RunBus final : public platform::PortBus {
 public:
  // Counting comes before forwarding, so the transfer that throws is not recorded by the inner
  // bus.
  void out(std::uint16_t port, std::uint8_t value) override {
    count();
    inner.out(port, value);
  }
  std::uint8_t in(std::uint16_t port) override {
    count();
    return inner.in(port);
  }
  // Notes the length of the run, then lets the base class carry it out through out() and in()
  // above, so that counting and throwing also work for batched transfers.
  void transfer(std::span<platform::BusTransfer> run) override {
    runs.push_back(run.size());
    PortBus::transfer(run);
  }
  bool programmer_present(std::uint16_t base) override { return inner.programmer_present(base); }
  platform::Clock& clock() override { return inner.clock(); }

  RecordingBus inner{kBase};
  std::vector<std::size_t> runs;
  int throw_at = 0;

 private:
  void count() {
    // The count is raised before the comparison, so the first transfer is number 1 and a throw_at
    // of 0 never matches. The count also passes the chosen number, so the bus fails once and works
    // again afterwards.
    if (++made_ == throw_at) throw std::runtime_error("the bus failed");
  }
  int made_ = 0;
};

struct Port {
  explicit Port(platform::PortBus& bus) : io(bus, words) { io.set_base(kBase); }
  // io is built from words, so words has to be declared first.
  port::EditionBlock words;
  port::PortState io;
};

using Queue = LatchRun::Queue;

TEST(LatchRun, MakesTheTransfersOfTheSequenceCallByCall) {
  // The same script on both; reads answer the same queued values.
  RecordingBus one_by_one{kBase};
  RunBus batched;
  for (RecordingBus* bus : {&one_by_one, &batched.inner}) {
    bus->queue(0xE3, {0x11, 0x22});
    bus->queue(0xE4, {0x33});
  }
  Port a(one_by_one), b(batched);

  port::LatchSequence seq(a.io);
  seq.start();
  seq.out(0xE1, 0x5F);
  seq.out(0xE1, 0x5B);
  seq.out_shadow(0xE0, 0xDF, 0x00);
  const std::uint8_t a1 = seq.in(0xE3), a2 = seq.in(0xE4);
  seq.out(0xE3, 0xFF);
  const std::uint8_t a3 = seq.in(0xE3);
  seq.out(0xE1, 0x6B);

  Queue queue;
  // The results live outside the run's scope because a queued read is filled in later through the
  // reference it was given.
  std::uint8_t b1 = 0, b2 = 0, b3 = 0;
  {
    LatchRun run(b.io, queue);
    run.out(0xE1, 0x5F);
    run.out(0xE1, 0x5B);
    run.out_shadow(0xE0, 0xDF, 0x00);
    run.in(0xE3, b1);
    run.in(0xE4, b2);
    EXPECT_TRUE(batched.inner.transfers.empty()) << "nothing made while queued";
    run.out(0xE3, 0xFF);
    b3 = run.in(0xE3);  // made at once, with everything before it
    EXPECT_EQ(b1, 0x11);
    run.out(0xE1, 0x6B);
  }
  EXPECT_EQ(batched.inner.transfers, one_by_one.transfers);
  EXPECT_EQ((std::vector<std::uint8_t>{b1, b2, b3}), (std::vector<std::uint8_t>{a1, a2, a3}));
  // Up to the read that returns a value there are 12 transfers. The writes to 0xE1 take 3, as the
  // second needs no new select; out_shadow takes 2, the two queued reads 4, the write to 0xE3 2,
  // and the last read 1, with 0xE3 still selected. The final write adds a select and a value.
  EXPECT_EQ(batched.runs, (std::vector<std::size_t>{12, 2})) << "one run up to the read, one at the scope's end";
  // The shadow ends with the second argument of out_shadow, not the third.
  EXPECT_EQ(b.io.shadow(0xE0), 0xDF);
}

TEST(LatchRun, ALongSequenceGoesOutInOrderAndEveryReadIsFilled) {
  RecordingBus one_by_one{kBase};
  RunBus batched;
  std::vector<std::uint8_t> answers;
  for (int i = 0; i < 60; ++i) answers.push_back(std::uint8_t(i * 7));
  one_by_one.queue(0xE3, answers);
  batched.inner.queue(0xE3, answers);
  Port a(one_by_one), b(batched);

  port::LatchSequence seq(a.io);
  seq.start();
  Queue queue;
  // Sized in advance, so the references handed to the run stay valid until the reads are made.
  std::vector<std::uint8_t> read(answers.size());
  {
    LatchRun run(b.io, queue);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      // Two latches a step: a select before each write and each read.
      seq.out(0xE1, std::uint8_t(i));
      EXPECT_EQ(seq.in(0xE3), answers[i]);
      run.out(0xE1, std::uint8_t(i));
      run.in(0xE3, read[i]);
    }
  }
  EXPECT_EQ(batched.inner.transfers, one_by_one.transfers);
  EXPECT_EQ(read, answers);
  // Sixty steps of four transfers make 240. More than one run means the queue handed some over
  // before the scope ended, without being asked to by make().
  EXPECT_GT(batched.runs.size(), 1u);
}

TEST(LatchRun, WhatIsLeftWhenTheBusThrowsIsNeverMade) {
  RunBus bus;
  // Transfer 1 selects 0xE1, transfer 2 writes 0x01, and transfer 3, the write of 0x02, throws.
  // The 0x03 behind it must not go out later.
  bus.throw_at = 3;
  Port p(bus);
  Queue queue;
  EXPECT_THROW(
      {
        LatchRun run(p.io, queue);
        run.out(0xE1, 0x01);
        run.out(0xE1, 0x02);
        run.out(0xE1, 0x03);
        run.make();
      },
      std::runtime_error);
  EXPECT_EQ(bus.inner.transfers.size(), 2u) << "the select and the first write";
  EXPECT_THROW(
      {
        LatchRun run(p.io, queue);
        run.out(0xE2, 0x04);
        throw std::runtime_error("the routine failed");
      },
      std::runtime_error);
  EXPECT_EQ(bus.inner.transfers.size(), 2u) << "a run left by an exception makes nothing";
  {
    LatchRun run(p.io, queue);
    run.out(0xE0, 0x05);
  }
  // Two old transfers plus a select and a value make 4. The run starts with a fresh select of
  // 0xE0, so it assumes nothing about which latch the failed runs left selected.
  ASSERT_EQ(bus.inner.transfers.size(), 4u) << "the queue is free again, and holds nothing old";
  EXPECT_EQ(bus.inner.transfers[2].value, 0xE0);
  EXPECT_EQ(bus.inner.transfers[3].value, 0x05);
}

TEST(LatchRun, OneRunAtATimeOnAQueue) {
  RecordingBus bus{kBase};
  Port p(bus);
  Queue queue;
  // This run stays alive to the end of the test and holds the queue, so a second run on the same
  // queue is refused, while one on another queue is accepted.
  LatchRun run(p.io, queue);
  EXPECT_THROW(LatchRun(p.io, queue), std::logic_error);
  Queue other;
  EXPECT_NO_THROW(LatchRun(p.io, other));
}

}  // namespace
