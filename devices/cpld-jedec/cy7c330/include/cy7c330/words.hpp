#pragma once
// The words of the byte-wide types (CY7C330, CY7C331, CY7C332) in the order the part is
// programmed and read: each at its column (E3) and word code (E4), with the fuse each
// data bit carries, the mask of the bits the word uses, its over-program factor and
// where a failing bit is reported. Program and read walk the same list.

#include <array>
#include <cstdint>
#include <vector>

#include "cy7c330/types.hpp"

namespace cy7c330 {

inline constexpr int kNoFuse = -1;

// Where a failure is told: (first, second) as the reports number them, and the code.
struct Position {
  int first = 0, second = 0;
};

enum class WordPhase : std::uint8_t { Array, Architecture, Single, Miser };

struct Word {
  std::uint8_t column = 0, code = 0;
  std::array<std::int32_t, 8> fuse{kNoFuse, kNoFuse, kNoFuse, kNoFuse, kNoFuse, kNoFuse, kNoFuse, kNoFuse};
  std::array<Position, 8> where{};
  WordPhase phase = WordPhase::Array;
  int over_factor = 7;   // the over-program pulse: prog_byte(factor x pulses)
  int failure_code = 1;  // 1 array or miser fuse, 2 architecture fuse
  std::uint8_t mask() const {
    std::uint8_t m = 0;
    for (int b = 0; b < 8; ++b)
      if (fuse[std::size_t(b)] != kNoFuse) m = std::uint8_t(m | 1u << b);
    return m;
  }
};

// Every word of the type's byte-wide path (empty for the CY7B333B).
std::vector<Word> byte_words(int type);

// The row of data bit b in half h (kNoFuse: the half never uses the bit).
int row_of(Kind kind, int half, int bit);

}  // namespace cy7c330
