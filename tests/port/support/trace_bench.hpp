#pragma once
// A deliverable's port layer on the simulated programmer, behind the trace wrapper,
// at base 2E0h; and the latch sequences the tests expect.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "platform/port_trace.hpp"
#include "port/port.hpp"
#include "sim/programmer.hpp"
#include "breach_check.hpp"
#include "program_port.hpp"

namespace platform {
inline void PrintTo(const LatchAccess& a, std::ostream* os) { *os << to_string(a); }
}  // namespace platform

namespace port_test {

using platform::LatchAccess;

inline LatchAccess W(std::uint8_t code, std::uint8_t value) { return {LatchAccess::Kind::Write, code, value}; }
inline LatchAccess R(std::uint8_t index, std::uint8_t value) { return {LatchAccess::Kind::Read, index, value}; }
inline LatchAccess D(std::uint8_t value) { return {LatchAccess::Kind::Direct, 0, value}; }
using Accesses = std::vector<LatchAccess>;

inline Accesses operator+(Accesses a, const Accesses& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline sim::SimConfig earlier_model() {
  sim::SimConfig c;
  c.model = sim::Model::Earlier;
  return c;
}

struct SimBench {
  explicit SimBench(std::string_view deliverable, sim::SimConfig config = {})
      : sim(config), trace(sim), port(program_port::make(deliverable, trace)) {
    EXPECT_TRUE(port) << deliverable;
    if (port) port->io.set_base(0x2E0);
  }

  // The latch accesses since the last take.
  Accesses take() {
    auto a = platform::latch_accesses(trace.transfers(), 0x2E0);
    trace.clear();
    return a;
  }
  std::uint64_t now() { return sim.clock().peek_ns(); }
  std::uint64_t first_transfer_ns() const { return trace.transfers().at(0).time_ns; }

  sim::SimulatedProgrammer sim;
  breach_check::BreachCheck breaches_fail{sim};
  platform::TracingPortBus trace;
  std::unique_ptr<port::Port> port;
};

// The writes of the reference initio, with latch E2h idle at `e2`.
inline Accesses base_initio(std::uint8_t e2 = 0xFF) {
  Accesses a;
  for (std::uint8_t g = 0; g < 5; ++g) {
    a.push_back(W(0xE0 + g, g == 2 ? e2 : 0xFF));
    a.push_back(W(0xE8 + g, 0));
    a.push_back(W(0xF0 + g, 0));
  }
  for (std::uint8_t c : {0xED, 0xF5, 0xEE, 0xF6, 0xE5, 0xE6, 0xE7, 0xEF}) a.push_back(W(c, 0));
  return a;
}

// Registers 01h-07h at rest; the same after F6h = 80h; all seven 0.
inline Accesses register_block() {
  return {W(0x01, 0), W(0x02, 0), W(0x03, 0), W(0x04, 0), W(0x05, 0), W(0x06, 0xFF), W(0x07, 0)};
}
inline Accesses kind2_block() { return Accesses{W(0xF6, 0x80)} + register_block(); }
inline Accesses registers_zero() {
  return {W(0x01, 0), W(0x02, 0), W(0x03, 0), W(0x04, 0), W(0x05, 0), W(0x06, 0), W(0x07, 0)};
}

}  // namespace port_test
