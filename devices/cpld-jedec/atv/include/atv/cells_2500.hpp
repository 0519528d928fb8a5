#pragma once
// The ATV 2500's cell words: a cell address (column, block, half) selects twelve fuses
// of different array lines of one column (blocks 0-16; block 17 in half 1 holds the
// eight lines the planes leave), or at column 191 eight architecture fuses a bit pair.
// Program, read, verify and blank check walk the same list.

#include <array>
#include <cstdint>
#include <vector>

#include "atv/types.hpp"

namespace atv {

inline constexpr std::int32_t kNoFuse = -1;
inline constexpr int kArchitectureColumn = 191;
inline constexpr int kSecurityBlock = 18;

struct CellAddress {
  int column = 0, block = 0, half = 0;
  friend bool operator==(const CellAddress&, const CellAddress&) = default;
};

struct CellWord {
  CellAddress at;
  std::array<std::int32_t, 12> fuse{};  // by word bit; kNoFuse: the bit has none
  std::uint32_t error_fuse = 0;          // the fuse of bit 0's line, told when the word fails
};

// Every word of the type in programming order: the array (half 0 and 1, blocks 0-16,
// columns 0-171), block 17, the architecture words and, with extra fuses, their words.
std::vector<CellWord> atv2500_words(const Atv2500Geometry& geometry);

// The word's bits that are set in a fuse buffer of one character a fuse.
std::uint16_t gather(const CellWord& w, const std::uint8_t* fuses, std::size_t size);

}  // namespace atv
