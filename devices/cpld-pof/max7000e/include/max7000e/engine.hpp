#pragma once
// The program engine and the read engine of the MAX 7000E layouts. Both walk a layout's
// sections in order through the chain primitives, so that the address and column
// registers stand the same at every pulse and every read; the program engine only reads
// the image, the read engine changes only the layout's bits of its block.

#include <cstdint>
#include <span>

#include "max7000e/chains.hpp"
#include "max7000e/layout.hpp"

namespace max7000e {

// Fuse image bits, least significant bit first. False when the image is shorter than
// the layout (nothing is driven then).
bool program_array(Chains& chains, const Layout& layout, const PulseCodes& codes,
                   std::span<const std::uint8_t> image);
bool read_array(Chains& chains, const Layout& layout, const PulseCodes& codes, std::span<std::uint8_t> image);

inline bool image_bit(std::span<const std::uint8_t> image, std::uint32_t b) { return image[b / 8] >> (b % 8) & 1; }
inline void set_image_bit(std::span<std::uint8_t> image, std::uint32_t b, bool v) {
  const auto m = std::uint8_t(1u << (b % 8));
  image[b / 8] = v ? std::uint8_t(image[b / 8] | m) : std::uint8_t(image[b / 8] & ~m);
}

// Every code entry at or above the layout's limit set to all ones: what a read of the
// programmed image gives back (such entries are never programmed).
void settle_codes(const Layout& layout, std::span<std::uint8_t> image);

}  // namespace max7000e
