#include "atv/cells_2500.hpp"

namespace atv {

namespace {

// The plane start lines of bit 11 - m, by half.
constexpr int kPlane[2][12] = {{0, 35, 69, 104, 139, 173, 208, 243, 277, 312, 347, 381},
                               {17, 52, 86, 121, 156, 190, 225, 260, 294, 329, 364, 398}};
// Block 17: the word bits and their lines.
constexpr int kBlock17Bits[8] = {11, 10, 8, 7, 5, 4, 2, 1};
constexpr int kBlock17Lines[8] = {34, 103, 138, 207, 242, 311, 346, 415};

CellWord empty_word(CellAddress at) {
  CellWord w;
  w.at = at;
  w.fuse.fill(kNoFuse);
  return w;
}

// The architecture words of one area: group k's block code 4k + code_low, bit 11 - m of
// half j the fuse first + 8m + 4j + k.
void architecture(std::vector<CellWord>& words, std::uint32_t first, int code_low) {
  for (int half = 0; half < 2; ++half)
    for (int k = 0; k < 4; ++k) {
      CellWord w = empty_word({kArchitectureColumn, 4 * k + code_low, half});
      for (int m = 0; m < 12; ++m) w.fuse[std::size_t(11 - m)] = std::int32_t(first + std::uint32_t(8 * m + 4 * half + k));
      w.error_fuse = std::uint32_t(w.fuse[0]);
      words.push_back(w);
    }
}

}  // namespace

std::vector<CellWord> atv2500_words(const Atv2500Geometry& g) {
  std::vector<CellWord> words;
  const auto fuse_of = [&](int line, int column) { return std::int32_t(std::uint32_t(line) * g.columns + std::uint32_t(column)); };
  for (int half = 0; half < 2; ++half)
    for (int block = 0; block < 17; ++block)
      for (int column = 0; column < int(g.columns); ++column) {
        CellWord w = empty_word({column, block, half});
        for (int m = 0; m < 12; ++m) w.fuse[std::size_t(11 - m)] = fuse_of(kPlane[half][m] + block, column);
        w.error_fuse = std::uint32_t(w.fuse[0]);
        words.push_back(w);
      }
  for (int column = 0; column < int(g.columns); ++column) {
    CellWord w = empty_word({column, 17, 1});
    for (int i = 0; i < 8; ++i) w.fuse[std::size_t(kBlock17Bits[i])] = fuse_of(kBlock17Lines[i], column);
    // Bit 0 has no line here; its plane line (398 + 17) is bit 1's.
    w.error_fuse = std::uint32_t(fuse_of(kPlane[1][11] + 17, column));
    words.push_back(w);
  }
  architecture(words, g.array(), 0);
  if (g.has_extra()) architecture(words, g.extra_first(), 2);
  return words;
}

std::uint16_t gather(const CellWord& w, const std::uint8_t* fuses, std::size_t size) {
  std::uint16_t word = 0;
  for (int b = 0; b < 12; ++b) {
    const std::int32_t f = w.fuse[std::size_t(b)];
    if (f != kNoFuse && std::size_t(f) < size && fuses[f] == std::uint8_t(kBlown)) word = std::uint16_t(word | 1u << b);
  }
  return word;
}

}  // namespace atv
