#pragma once
// A port bus whose reads answer from a script, for the values the simulated
// programmer never returns (printer status nibbles, chosen model signatures).
// Records like the trace wrapper; virtual time that only waiting moves.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/port_bus.hpp"
#include "platform/port_trace.hpp"

namespace port_test {

class StepClock final : public platform::Clock {
 public:
  std::uint64_t now_ns() const override { return now; }
  void wait_until_ns(std::uint64_t deadline) override {
    if (deadline > now) now = deadline;
  }
  std::uint64_t now = 0;
};

class RecordingBus final : public platform::PortBus {
 public:
  explicit RecordingBus(std::uint16_t base = 0x2E0) : base_(base) {}

  void out(std::uint16_t port, std::uint8_t value) override {
    if (port == base_) index_ = value;
    record(platform::TransferKind::Out, port, value);
  }
  std::uint8_t in(std::uint16_t port) override {
    const std::uint8_t v = answer(port);
    record(platform::TransferKind::In, port, v);
    return v;
  }
  void out_direct(std::uint16_t port, std::uint8_t value) override {
    record(platform::TransferKind::OutDirect, port, value);
  }
  bool programmer_present(std::uint16_t base) override { return base == base_; }
  platform::Clock& clock() override { return clock_; }

  // Reads of a latch index (or of another port) take the queued values in turn;
  // then a latch index reads 0 and another port FFh.
  void queue(std::uint8_t index, std::vector<std::uint8_t> values) {
    by_index_[index].insert(by_index_[index].end(), values.begin(), values.end());
  }
  void queue_port(std::uint16_t port, std::vector<std::uint8_t> values) {
    by_port_[port].insert(by_port_[port].end(), values.begin(), values.end());
  }

  std::vector<platform::LatchAccess> take() {
    auto a = platform::latch_accesses(transfers, base_);
    transfers.clear();
    return a;
  }

  std::vector<platform::PortTransfer> transfers;
  StepClock clock_;

 private:
  void record(platform::TransferKind kind, std::uint16_t port, std::uint8_t value) {
    transfers.push_back({kind, port, value, clock_.now});
  }
  std::uint8_t answer(std::uint16_t port) {
    const bool data = port == base_ + 2;
    auto& q = data ? by_index_[index_] : by_port_[port];
    if (q.empty()) return data ? 0x00 : 0xFF;
    const std::uint8_t v = q.front();
    q.pop_front();
    return v;
  }

  std::uint16_t base_;
  std::uint8_t index_ = 0;
  std::map<std::uint8_t, std::deque<std::uint8_t>> by_index_;
  std::map<std::uint16_t, std::deque<std::uint8_t>> by_port_;
};

}  // namespace port_test
