#pragma once
// The ATV 5000's words: the block layout (ATV 5000/L, ATV 5100/L, PLV5000: six blocks of
// fuse lines, a 13-bit word gathering rows of one group and position, 12 bits in row set
// 2) and the ATH 3000/L's fixed layout (14-bit words on two sides). Each word with its
// select latches (E0, E4), its side (the strobes it is pulsed and read on) and the fuse of
// each bit. Program and read walk the same list; the JEDEC file, the listing and the
// editor walk the blocks of fuse lines.

#include <array>
#include <cstdint>
#include <vector>

namespace atv {

inline constexpr std::int32_t kNoFuse5000 = -1;
inline constexpr std::uint32_t kBlockFuses = 163164, kFixedFuses = 26592;

struct Word5000 {
  std::uint8_t e0 = 0, e4 = 0;
  int side = 0;
  std::array<std::int32_t, 14> fuse{};
  bool without_bit6 = false;  // a row-set-2 word: its read-back compared without bit 6
};

// The lines of a block for display, editing and the file.
struct FuseBlock {
  std::uint32_t first = 0, lines = 0, per_line = 0;
  const char* caption = "";
};

struct Layout5000 {
  bool fixed = false;
  std::uint32_t fuses = 0;
  std::vector<FuseBlock> blocks;
  std::vector<Word5000> words;  // programming order
  int width() const { return fixed ? 14 : 13; }
};

const Layout5000& layout_5000(bool fixed);

// The word's value from a bit buffer of the map.
std::uint16_t gather(const Word5000& w, const std::uint8_t* bits, std::size_t bytes);

}  // namespace atv
