#pragma once
// The select-then-data protocol, spelled out for the simulator tests.

#include <cstdint>

#include "sim/programmer.hpp"

namespace sim_test {

inline void write_latch(platform::PortBus& bus, std::uint16_t base, std::uint8_t code, std::uint8_t value) {
  bus.out(base, code);
  bus.out(std::uint16_t(base + 2), value);
}

inline std::uint8_t read_index(platform::PortBus& bus, std::uint16_t base, std::uint8_t index) {
  bus.out(base, index);
  return bus.in(std::uint16_t(base + 2));
}

// The model test as the programs run it: returns the E1h byte read.
inline std::uint8_t model_test_read(platform::PortBus& bus, std::uint16_t base) {
  write_latch(bus, base, 0xE7, 0x91);
  write_latch(bus, base, 0xF6, 0x0F);
  bus.clock().wait_ns(100'000'000);
  return read_index(bus, base, 0xE1);
}

}  // namespace sim_test
