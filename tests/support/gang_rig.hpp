#pragma once
// What the gang module tests' rigs share: the simulator configured with a program's DAC
// offsets, and a keyboard that answers ESC after a number of polls.

#include <cstdint>

#include "backends/backend.hpp"
#include "port/port.hpp"
#include "sim/programmer.hpp"

namespace gang_rig {

inline sim::SimConfig config(const port::PortProfile& program) {
  return backends::with_dac_offsets(sim::SimConfig{}, program.pins.voltages);
}

// ESC, once the keyboard has been polled `polls` times.
struct EscAfter final : port::KeyInput {
  explicit EscAfter(int polls) : polls(polls) {}
  int polls;
  bool key_pending() override { return polls-- <= 0; }
  std::uint16_t read_key(int) override { return 0x1B; }
  void push_back(std::uint16_t) override {}
};

}  // namespace gang_rig
