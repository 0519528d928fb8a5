#pragma once
// The pattern generator of the tests: a 32-bit linear congruential generator whose
// state starts at 1 and runs on for the whole program run.

#include <cstdint>
#include <span>

namespace dram_simm {

class PatternGenerator {
 public:
  std::uint8_t next() {
    state_ = state_ * 214013u + 2531011u;
    return std::uint8_t((state_ >> 16) & 0x7FFF);
  }
  void fill(std::span<std::uint8_t> bytes) {
    for (std::uint8_t& b : bytes) b = next();
  }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace dram_simm
