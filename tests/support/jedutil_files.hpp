#pragma once
// Fuse maps in jedutil's binary form (mame-tools), for tests that exchange JEDEC files
// with it.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace jedutil_files {

inline std::vector<bool> random_fuses(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<bool> fuses(count);
  for (std::size_t i = 0; i < count; ++i) fuses[i] = random() & 1;
  return fuses;
}

// jedutil's binary form: the fuse count as 32 bits, most significant byte first, then
// the fuses eight to a byte, fuse 8k + j in bit j of byte k.
inline std::string fuse_binary(const std::vector<bool>& fuses) {
  const auto n = std::uint32_t(fuses.size());
  std::string bin{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
  bin.resize(4 + (fuses.size() + 7) / 8);
  for (std::size_t i = 0; i < fuses.size(); ++i)
    if (fuses[i]) bin[4 + i / 8] = char(bin[4 + i / 8] | 1 << (i % 8));
  return bin;
}

inline std::vector<bool> fuses_of_binary(const std::string& bin) {
  if (bin.size() < 4) return {};
  const std::uint32_t n = std::uint32_t(std::uint8_t(bin[0])) << 24 | std::uint32_t(std::uint8_t(bin[1])) << 16 |
                          std::uint32_t(std::uint8_t(bin[2])) << 8 | std::uint8_t(bin[3]);
  std::vector<bool> fuses(n);
  for (std::size_t i = 0; i < n && 4 + i / 8 < bin.size(); ++i) fuses[i] = (bin[4 + i / 8] >> (i % 8)) & 1;
  return fuses;
}

}  // namespace jedutil_files
