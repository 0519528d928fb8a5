#include "cy7c330/words.hpp"

namespace cy7c330 {

namespace {

using Table = std::array<std::array<int, 8>, 2>;
constexpr int X = kNoFuse;

constexpr Table kRows330{{{3, 14, 67, 82, 131, 148, 195, 214}, {35, 48, 98, 118, 162, 180, 227, 248}}};
constexpr Table kRows331{{{8, 20, 72, 88, 104, 120, 136, 154}, {40, 54, X, X, X, X, 168, 188}}};
constexpr Table kRows332{{{2, 13, 66, 81, 98, 115, 130, 149}, {34, 47, X, X, X, X, 162, 183}}};

constexpr Table kArch330Col67{{{17028, 17032, 17042, 17046, 17049, 17053, 17056, 17060},
                               {17035, 17039, X, X, X, X, 17063, 17067}}};
constexpr Table kArch330Col66{{{17070, 17071, 17074, 17075, 17076, 17077, 17078, 17079},
                               {17072, 17073, X, X, X, X, 17080, 17081}}};
constexpr Table kArch331{{{11904, 11907, 11914, 11917, 11919, 11922, 11924, 11927},
                          {11909, 11912, X, X, X, X, 11929, 11932}}};
constexpr Table kArch332Col66{{{9603, 9606, 9618, 9622, 9626, 9630, 9634, 9638},
                               {9610, 9614, X, X, X, X, 9642, 9646}}};
constexpr Table kArch332Col68{{{9650, 9655, 9670, 9675, 9680, 9685, 9690, 9695},
                               {9660, 9665, X, X, X, X, 9700, 9705}}};
constexpr std::uint32_t kMiserFirst = 9710;

const Table& rows_of(Kind k) {
  switch (k) {
    case Kind::Cy7c330: return kRows330;
    case Kind::Cy7c331: return kRows331;
    default: return kRows332;
  }
}

std::uint8_t bits(std::initializer_list<int> list) {
  std::uint8_t m = 0;
  for (int b : list) m = std::uint8_t(m | 1u << b);
  return m;
}

// The bits word i of half h uses on the CY7C330 and CY7C332 (before the row table's dashes).
std::uint8_t used_330_332(Kind k, int h, int i) {
  const bool c330 = k == Kind::Cy7c330;
  if (i <= 8) return 0xFF;
  if (i <= 10) return h == 0 ? bits({1, 2, 3, 4, 5, 6, 7}) : bits({0, 1, 2, 3, 4, 5, 6});
  if (i <= 12) return h == 0 ? bits({1, 2, 3, 4, 5, 6}) : bits({1, 2, 4, 5, 6});
  if (i <= 14) {
    std::uint8_t m = bits({1, 6});
    if (!(k == Kind::Cy7c332 && h == 1)) m |= bits({4});
    if (h == 0) m |= bits({3});
    if (c330 && h == 1) m |= bits({2});
    return m;
  }
  if (i <= 16) return std::uint8_t(bits({1, 6}) | (c330 && h == 1 ? bits({2, 4}) : 0));
  return h == 0 ? bits({1}) : std::uint8_t(bits({6}) | (c330 ? bits({2}) : 0));
}

std::uint8_t used_331(int h, int i) {
  if (i <= 3) return 0xFF;
  if (i <= 5) return h == 0 ? bits({1, 2, 3, 4, 5, 6, 7}) : bits({0, 1, 2, 3, 4, 5, 6});
  if (i <= 7) return bits({1, 2, 3, 4, 5, 6});
  if (i <= 9) return bits({1, 6});
  return h == 0 ? bits({1}) : bits({6});
}

struct Builder {
  Kind kind;
  Geometry g;
  std::vector<Word> words;

  Word& add(int column, int code, WordPhase phase, int factor, int failure_code) {
    Word w;
    w.column = std::uint8_t(column);
    w.code = std::uint8_t(code);
    w.phase = phase;
    w.over_factor = factor;
    w.failure_code = failure_code;
    return words.emplace_back(w);
  }
  static void put(Word& w, int bit, int fuse, Position where) {
    w.fuse[std::size_t(bit)] = fuse;
    w.where[std::size_t(bit)] = where;
  }

  // Array words of rows T[h][b] + offset(i) at column j; a miser row when `miser`.
  void row_word(Word& w, int h, int column, std::uint8_t used, int offset, bool miser) {
    for (int b = 0; b < 8; ++b) {
      const int base = row_of(kind, h, b);
      if (base == kNoFuse || !(used >> b & 1)) continue;
      const int row = base + offset;
      if (miser) put(w, b, int(kMiserFirst) + row, {row, -1});
      else put(w, b, row * int(g.cols) + column, {row, column});
    }
  }

  void array_330_332(bool miser) {
    const int factor = miser ? 15 : 7;
    const WordPhase phase = miser ? WordPhase::Miser : WordPhase::Array;
    const int columns = miser ? 1 : int(g.cols);
    for (int h = 0; h < 2; ++h)
      for (int j = 0; j < columns; ++j)
        for (int i = 0; i <= 18; ++i) {
          Word& w = add(miser ? 80 : j, i + 32 * h, phase, factor, 1);
          row_word(w, h, j, used_330_332(kind, h, i), i, miser);
        }
    for (int h = 0; h < 2; ++h)
      for (int j = 0; j < columns; ++j)
        for (int p = 1; p <= 2; ++p) {
          Word& w = add(miser ? 80 : j, p + 18 + 32 * h, phase, factor, 1);
          const bool narrow = h == 1 && (kind == Kind::Cy7c332 || p == 2);
          row_word(w, h, j, narrow ? bits({0, 1, 6, 7}) : 0xFF, -p, miser);
        }
  }

  void edge_rows_330() {
    for (const auto& [row, code, bit] : {std::array{0, 15, 4}, std::array{257, 13, 5}})
      for (int j = 0; j < int(g.cols); ++j) put(add(j, code, WordPhase::Array, 7, 1), bit, row * int(g.cols) + j, {row, j});
  }

  void arch_330() {
    for (int h = 0; h < 2; ++h) {
      for (int j = 0; j <= 4; ++j) {
        Word& w = j < 4 ? add(67, 2 * j + 32 * h, WordPhase::Architecture, 15, 2)
                        : add(66, 19 + 32 * h, WordPhase::Architecture, 15, 2);
        for (int b = 0; b < 8; ++b) {
          if (j == 3 && b % 2) continue;
          const int f = j < 4 ? kArch330Col67[std::size_t(h)][std::size_t(b)] : kArch330Col66[std::size_t(h)][std::size_t(b)];
          if (f != X) put(w, b, f + (j < 4 ? j : 0), {b + 8 * h, j});
        }
      }
    }
  }

  void arch_332() {
    constexpr int codes[9] = {19, 2, 5, 8, 20, 1, 4, 7, 10};
    for (int h = 0; h < 2; ++h)
      for (int j = 0; j <= 8; ++j) {
        Word& w = add(j < 4 ? 66 : 68, codes[j] + 32 * h, WordPhase::Architecture, 15, 2);
        const std::uint8_t mask = h == 0 ? (j == 2 || j == 8 ? 0xFE : 0xFF) : (j == 8 ? 0x43 : 0xC3);
        for (int b = 0; b < 8; ++b) {
          if (!(mask >> b & 1)) continue;
          int f = j < 4 ? kArch332Col66[std::size_t(h)][std::size_t(b)] + j : kArch332Col68[std::size_t(h)][std::size_t(b)] + j - 4;
          if (h == 0 && b == 0 && j == 3) --f;
          put(w, b, f, {h * 8 + b, j});
        }
      }
    struct Single {
      int fuse, column, code, bit;
    };
    constexpr Single singles[] = {{9600, 66, 14, 1}, {9601, 66, 16, 1}, {9602, 66, 11, 1}, {9654, 68, 17, 1}, {9709, 68, 49, 6}};
    for (int n = 0; n < 5; ++n) {
      const Single& s = singles[n];
      put(add(s.column, s.code, WordPhase::Single, 15, 2), s.bit, s.fuse, {n, 9});
    }
  }

  void path_331() {
    for (int h = 0; h < 2; ++h)
      for (int j = 0; j < int(g.cols); ++j)
        for (int i = 0; i <= 11; ++i) row_word(add(j, i + 32 * h, WordPhase::Array, 7, 1), h, j, used_331(h, i), i, false);
    constexpr int pre_codes[8] = {18, 13, 12, 14, 16, 17, 15, 19};
    for (int h = 0; h < 2; ++h)
      for (int j = 0; j < int(g.cols); ++j)
        for (int l = 1; l <= 8; ++l) row_word(add(j, pre_codes[l - 1] + 32 * h, WordPhase::Array, 7, 1), h, j, 0xFF, -l, false);
    constexpr int arch_codes[3] = {13, 0, 2};
    for (int h = 0; h < 2; ++h)
      for (int l = 0; l <= 2; ++l) {
        Word& w = add(66, arch_codes[l] + 32 * h, WordPhase::Architecture, 15, 2);
        for (int b = 0; b < 8; ++b) {
          const int f = kArch331[std::size_t(h)][std::size_t(b)];
          if (f == X || (l == 2 && b % 2)) continue;
          put(w, b, f + l, {b + 8 * h, l});
        }
      }
  }
};

}  // namespace

int row_of(Kind kind, int half, int bit) {
  if (kind == Kind::Cy7b333b) return kNoFuse;
  return rows_of(kind)[std::size_t(half)][std::size_t(bit)];
}

std::vector<Word> byte_words(int type) {
  Builder b{kind_of(type), geometry(type), {}};
  switch (b.kind) {
    case Kind::Cy7c330:
      b.array_330_332(false);
      b.edge_rows_330();
      b.arch_330();
      break;
    case Kind::Cy7c332:
      b.array_330_332(false);
      b.arch_332();
      b.array_330_332(true);
      break;
    case Kind::Cy7c331: b.path_331(); break;
    case Kind::Cy7b333b: break;
  }
  return std::move(b.words);
}

}  // namespace cy7c330
