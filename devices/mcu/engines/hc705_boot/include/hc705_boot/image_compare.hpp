#pragma once
// The blank check and verify of the 68HC705 programs: the device image read back,
// compared byte by byte with what the part should hold.

#include <cstdint>
#include <functional>
#include <optional>

#include "console/buffer.hpp"

namespace hc705_boot {

using ExpectedByte = std::function<std::uint8_t(std::uint32_t)>;

// The first address of [0, last] where the image differs from `expected`, leaving out
// the addresses `skipped` names; nothing when they all agree.
inline std::optional<std::uint32_t> first_difference(const console::Buffer& image, std::uint32_t last,
                                                     const ExpectedByte& expected,
                                                     const std::function<bool(std::uint32_t)>& skipped = {}) {
  for (std::uint32_t a = 0; a <= last; ++a) {
    if (skipped && skipped(a)) continue;
    if (std::uint8_t(image.ReadBuffer(a)) != expected(a)) return a;
  }
  return std::nullopt;
}

}  // namespace hc705_boot
