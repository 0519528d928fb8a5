#pragma once
// The part's side of a bit-banged serial frame: the edges of its clock pin, and fields
// gathered or given out least significant bit first, one bit a clock.

#include <cstdint>

namespace sim::chips {

struct ClockEdges {
  bool level = false;
  // The edge the new level makes: +1 rising, -1 falling, 0 none.
  int update(bool now) {
    const int edge = now == level ? 0 : (now ? 1 : -1);
    level = now;
    return edge;
  }
};

// A field of up to 32 bits taken in bit by bit, the first bit the least significant.
struct FieldIn {
  std::uint32_t value = 0;
  int count = 0;
  void push(bool bit) {
    if (count < 32 && bit) value |= 1u << count;
    ++count;
  }
  void clear() { value = 0, count = 0; }
};

// Bit i of a field given out least significant first (0 beyond its width).
constexpr bool field_bit(std::uint32_t value, int i, int width) { return i >= 0 && i < width && (value >> i & 1); }

}  // namespace sim::chips
