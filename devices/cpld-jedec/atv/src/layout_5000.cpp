#include "atv/layout_5000.hpp"

namespace atv {

namespace {

struct BlockRecord {
  std::uint32_t lines, width, groups, first;
  bool row_set_2;
  std::array<std::uint8_t, 10> codes;
  const char* caption;
};

constexpr BlockRecord kBlocks[] = {
    {520, 184, 10, 0, false, {0, 2, 4, 6, 8, 10, 14, 12, 16, 18}, "edit i/o logic cell universal fuse"},
    {520, 80, 10, 95680, false, {1, 3, 5, 7, 9, 11, 13, 17, 19, 15}, "edit i/o logic cell regional fuse"},
    {96, 184, 4, 137280, true, {20, 22, 24, 26}, "edit buried logic cell universal fuse"},
    {96, 80, 4, 154944, true, {21, 23, 25, 27}, "edit buried logic cell regional fuse"},
    {468, 1, 9, 162624, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}, "edit i/o logic cell configuration fuse"},
    {72, 1, 3, 163092, true, {9, 10, 11}, "edit buried logic cell configuration fuse"},
};

// The rows of bit e: R[s][e] (-1: row set 2 has no bit 6).
constexpr int kRows[3][13] = {{1, 2, 5, 6, 9, 10, 13, 14, 17, 18, 21, 22, 25},
                              {0, 3, 4, 7, 8, 11, 12, 15, 16, 19, 20, 23, 24},
                              {0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11}};
constexpr int kT[2][14] = {{2, 3, 6, 7, 10, 11, 14, 15, 18, 19, 22, 23, 26, 0},
                           {1, 4, 5, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 27}};

Word5000 empty() {
  Word5000 w;
  w.fuse.fill(kNoFuse5000);
  return w;
}

Layout5000 block_layout() {
  Layout5000 l;
  l.fuses = kBlockFuses;
  for (const BlockRecord& b : kBlocks) {
    l.blocks.push_back({b.first, b.lines, b.width, b.caption});
    for (int half = 0; half < 2; ++half)
      for (std::uint32_t g = 0; g < b.groups; ++g)
        for (int s = b.row_set_2 ? 2 : 0; s <= (b.row_set_2 ? 2 : 1); ++s)
          for (std::uint32_t p = 0; p < b.width; ++p) {
            Word5000 w = empty();
            w.side = half;
            w.e0 = std::uint8_t(b.width == 1 ? 0xFF : p);
            w.e4 = std::uint8_t(b.codes[g] | (s % 2) * 0x20);
            w.without_bit6 = s == 2;
            const int d = (s == 2 ? 12 : 26) * half;
            for (int e = 0; e < 13; ++e) {
              if (kRows[s][e] < 0) continue;
              const std::uint32_t row = std::uint32_t(d + kRows[s][e]);
              w.fuse[std::size_t(e)] = std::int32_t(b.first + row * b.width * b.groups + g * b.width + p);
            }
            l.words.push_back(w);
          }
  }
  return l;
}

Word5000 fixed_word(int side, int p, int c, int half) {
  Word5000 w = empty();
  w.side = side;
  w.e0 = std::uint8_t((p / 2) & 0x1F);
  w.e4 = std::uint8_t(c | (half + 4 * (p % 2)) * 8);
  return w;
}

Layout5000 fixed_layout() {
  Layout5000 l;
  l.fixed = true;
  l.fuses = kFixedFuses;
  l.blocks = {{0, 480, 54, "edit logic cell universal fuse"}, {25920, 84, 8, "edit logic cell configuration fuse"}};
  const auto spread = [](Word5000& w, int half, std::uint32_t base, std::uint32_t step) {
    for (int r = 0; r < 14; ++r) w.fuse[std::size_t(r)] = std::int32_t(base + step * std::uint32_t(kT[half][r]));
  };
  for (int side = 0; side < 2; ++side) {
    const std::uint32_t s = std::uint32_t(side);
    for (int half = 0; half < 2; ++half) {
      for (int g = 0; g < 8; ++g) {
        for (int p = 0; p < 54; ++p) {
          Word5000 w = fixed_word(side, p, g, half);
          spread(w, half, 12744 * s + 324 + 54 * std::uint32_t(g) + std::uint32_t(p), 432);
          l.words.push_back(w);
        }
        Word5000 w = fixed_word(side, 62, g, half);
        spread(w, half, 25920 + 224 * s + std::uint32_t(g), 8);
        l.words.push_back(w);
      }
      for (int f = 0; f < 4; ++f) {
        Word5000 w = fixed_word(side, 63, f, half);
        spread(w, half, 26368 + 112 * s + std::uint32_t(f), 4);
        l.words.push_back(w);
      }
    }
    for (int k = 0; k < 3; ++k)
      for (int p = 0; p < 54; ++p) {
        Word5000 w = fixed_word(side, p, k + 0x10, 0);
        const std::uint32_t base = 12744 * s + 54 * std::uint32_t(k) + std::uint32_t(p);
        w.fuse[0] = std::int32_t(base + 162);
        w.fuse[4] = std::int32_t(base);
        w.fuse[8] = std::int32_t(base + 12582);
        w.fuse[13] = std::int32_t(base + 12420);
        l.words.push_back(w);
      }
  }
  constexpr int kLastBits[8] = {0, 3, 4, 8, 8, 4, 9, 13};
  for (int p = 0; p < 54; ++p)
    for (int side = 0; side < 2; ++side) {
      Word5000 w = fixed_word(side, p, 19, 0);
      for (int line = 0; line < 8; ++line)
        if ((line == 3 || line == 5) == (side == 1))
          w.fuse[std::size_t(kLastBits[line])] = std::int32_t(25488 + 54 * line + p);
      l.words.push_back(w);
    }
  return l;
}

}  // namespace

const Layout5000& layout_5000(bool fixed) {
  static const Layout5000 block = block_layout(), fixed_one = fixed_layout();
  return fixed ? fixed_one : block;
}

std::uint16_t gather(const Word5000& w, const std::uint8_t* bits, std::size_t bytes) {
  std::uint16_t word = 0;
  for (std::size_t b = 0; b < w.fuse.size(); ++b) {
    const std::int32_t f = w.fuse[b];
    if (f != kNoFuse5000 && std::size_t(f) / 8 < bytes && (bits[f / 8] >> (f % 8) & 1)) word = std::uint16_t(word | 1u << b);
  }
  return word;
}

}  // namespace atv
