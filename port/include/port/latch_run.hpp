#pragma once
// A latch sequence of whole bytes handed to the bus in runs. The transfers are those
// LatchSequence makes one call at a time (each value to its latch as it is, a latch
// selected once for consecutive transfers to it), queued as latch accesses and passed to
// the bus together (PortBus::latch_transfer): the same ports, values and order, far
// fewer calls. A DRAM module pass makes hundreds of millions of them.
//
// A routine keeps its LatchRun on its own stack and the queue's storage apart from it (a
// Queue its owner keeps), and the run's members are always inlined, so the run's count
// and the latch selected stay in registers; one run at a time uses a queue. The queue is
// made when a read's value is wanted at once, when it is full, on make(), and when the
// LatchRun goes out of scope normally; make it before the port is used any other way or
// its clock is read. While an exception leaves the scope (the bus threw part-way), the
// rest is dropped, as a call-by-call sequence stops at the transfer that threw.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/port_bus.hpp"
#include "port/latch_protocol.hpp"

namespace port {

class LatchRun {
  static constexpr std::size_t kCapacity = 64, kReads = 16;  // latch accesses, reads
  struct Read {
    std::size_t at;  // its place in the queue
    std::uint8_t* into;
  };

 public:
  class Queue {
    friend class LatchRun;
    std::array<platform::LatchTransfer, kCapacity> transfers;
    std::array<Read, kReads> reads;
    bool in_use = false;
  };

  // A new sequence: its first transfer selects its latch.
  LatchRun(PortState& io, Queue& queue)
      : io_(io),
        queue_(claim(queue).transfers),
        reads_(queue.reads),
        in_use_(queue.in_use),
        exceptions_(std::uncaught_exceptions()) {}
  LatchRun(const LatchRun&) = delete;
  LatchRun& operator=(const LatchRun&) = delete;
  [[gnu::always_inline]] ~LatchRun() noexcept(false) {
    in_use_ = false;
    if (std::uncaught_exceptions() == exceptions_) make();
  }

  [[gnu::always_inline]] void out(std::uint8_t code, std::uint8_t value) { queue({code, value, select(code), false}); }
  // The shadow changed now (AND keep, OR set), the latch written from it in the run.
  [[gnu::always_inline]] void out_shadow(std::uint8_t code, std::uint8_t keep, std::uint8_t set) {
    io_.change_shadow(code, keep, set);
    out(code, shadow(code));
  }
  // The latch's pins as the programmer reads them back: in `pins` once the run is made.
  [[gnu::always_inline]] void in(std::uint8_t code, std::uint8_t& pins) {
    if (read_count_ == kReads) make();
    queue({code, 0, select(code), true});
    reads_[read_count_++] = {count_ - 1, &pins};
  }
  // The same, the queue made at once.
  [[gnu::always_inline]] std::uint8_t in(std::uint8_t code) {
    queue({code, 0, select(code), true});
    const std::size_t at = count_ - 1;
    make();
    return queue_[at].value;
  }
  // Every queued transfer made, in order; the queued reads' values stored.
  [[gnu::always_inline]] void make() {
    if (count_ == 0) return;
    made(io_, queue_, reads_, std::exchange(count_, 0), std::exchange(read_count_, 0));
  }
  [[gnu::always_inline]] std::uint8_t shadow(std::uint8_t code) const { return io_.shadow(code).value_or(0xFF); }

 private:
  // Out of line and given the counts, not the run, so the run never leaves its registers.
  [[gnu::noinline]] static void made(PortState& io, std::array<platform::LatchTransfer, kCapacity>& queue,
                                     const std::array<Read, kReads>& reads, std::size_t count, std::size_t read_count) {
    io.latch_transfer({queue.data(), count});
    for (std::size_t i = 0; i < read_count; ++i) *reads[i].into = queue[reads[i].at].value;
  }
  static Queue& claim(Queue& queue) {
    if (queue.in_use) throw std::logic_error("a latch run on a queue another run is using");
    queue.in_use = true;
    return queue;
  }
  // Whether the access selects its latch first.
  [[gnu::always_inline]] bool select(std::uint8_t code) {
    if (selected_ == code) return false;
    selected_ = code;
    return true;
  }
  [[gnu::always_inline]] void queue(platform::LatchTransfer t) {
    if (count_ == kCapacity) make();
    queue_[count_++] = t;
  }

  PortState& io_;
  std::array<platform::LatchTransfer, kCapacity>& queue_;
  std::array<Read, kReads>& reads_;
  bool& in_use_;
  const int exceptions_;
  int selected_ = -1;
  std::size_t count_ = 0, read_count_ = 0;
};

}  // namespace port
