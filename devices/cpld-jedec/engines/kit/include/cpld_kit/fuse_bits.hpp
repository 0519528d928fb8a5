#pragma once
// A fuse map packed a bit a fuse in a buffer: fuse n is bit n mod 8 of byte n / 8, a set
// bit a fuse at 1. Fuses past the span read 0 and are never written.

#include <cstdint>
#include <span>

namespace cpld_kit {

struct FuseBits {
  std::span<std::uint8_t> bytes;
  bool get(std::uint32_t n) const { return n / 8 < bytes.size() && (bytes[n / 8] >> (n % 8) & 1); }
  void set(std::uint32_t n, bool v) {
    if (n / 8 >= bytes.size()) return;
    if (v) bytes[n / 8] = std::uint8_t(bytes[n / 8] | 1u << (n % 8));
    else bytes[n / 8] = std::uint8_t(bytes[n / 8] & ~(1u << (n % 8)));
  }
};

}  // namespace cpld_kit
