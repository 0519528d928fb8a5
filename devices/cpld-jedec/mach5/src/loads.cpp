#include "mach5/loads.hpp"

#include <array>

namespace mach5 {

namespace {

constexpr std::array<int, 16> kMacrocellPositions{12, 19, 20, 27, 28, 35, 36, 43, 44, 51, 52, 59, 60, 67, 68, 75};

struct PositionPair {
  int column, position4, position11;  // L-fuse numbers; -1: a 1, -2 / -3: electrical 18g+1 / 18g
};
// Positions 4 and 11 of a classes 0-2 group in the macrocell columns.
constexpr std::array<PositionPair, 13> kLFusePositions{{
    {64, -1, -1}, {65, -2, -3}, {66, -1, 12}, {67, -1, -1}, {68, -1, 11}, {69, 10, 4}, {70, -1, -1},
    {71, 0, 5},   {72, -1, -1}, {73, 6, 9},   {74, 7, 3},   {75, 2, 8},   {76, -1, 1},
}};

class Builder {
 public:
  explicit Builder(const Geometry& g) : g_(g) {}

  Load& add(int column, Addressing a) {
    plan_.loads.push_back({column, a, std::vector<LoadCell>(std::size_t(g_.drlen), kFixedOne)});
    return plan_.loads.back();
  }
  // An electrical fuse inverted, or a 1 where the part does not hold it.
  LoadCell electrical(int i) const {
    const std::uint32_t f = g_.electrical(i);
    return excluded(g_, f) ? kFixedOne : inverted(f);
  }
  int order(int b) const { return g_.blocks - 1 - b; }

  LoadPlan build() {
    for (int c = 0; c < 64; ++c) g_.with_matrix() ? array_012(add(c, Addressing::Walk), c) : array_345(add(c, Addressing::Walk), c);
    for (int c = 64; c < kColumns; ++c)
      g_.with_matrix() ? macro_012(add(c, Addressing::Walk), c) : macro_345(add(c, Addressing::Walk), c);
    if (g_.with_matrix()) level3_012();
    else level3_345();
    if (plan_.read_order.empty())
      for (std::size_t i = 0; i < plan_.loads.size(); ++i) plan_.read_order.push_back(int(i));
    return std::move(plan_);
  }

 private:
  int lead_012() const { return g_.drlen - 76 * g_.blocks; }
  int group_012(int b) const { return lead_012() + 76 * order(b); }
  int group_345(int b) const { return 316 * (g_.segments - 1 - b / 4) + 12 + 76 * (3 - b % 4); }

  void array_012(Load& l, int c) {
    for (int b = 0; b < g_.blocks; ++b) {
      const int p = group_012(b);
      const int partner = 4 * (b / 4) + 3 - b % 4;
      l.cells[std::size_t(p)] = LoadCell(g_.matrix(b, 0, c));
      if (c % 2 == 0) l.cells[std::size_t(p + 1)] = LoadCell(g_.matrix(b, 1, c));
      l.cells[std::size_t(p + 2)] = LoadCell(g_.matrix(partner, 2, c));
      for (int j = 0; j < 73; ++j) l.cells[std::size_t(p + 3 + j)] = LoadCell(g_.array(b, j, c));
    }
  }

  void array_345(Load& l, int c) {
    for (int b = 0; b < g_.blocks; ++b) {
      const int p = group_345(b);
      for (int j = 0; j < 76; ++j)
        if (!(j == 1 && c % 2 == 1)) l.cells[std::size_t(p + j)] = LoadCell(g_.array(b, j, c));
    }
  }

  void macro_012(Load& l, int c) {
    const int r = c - 64;
    const PositionPair& pair = kLFusePositions[std::size_t(r)];
    for (int b = 0; b < g_.blocks; ++b) {
      const int p = group_012(b), e = 18 * order(b);
      for (int m = 0; m < 16; ++m)
        l.cells[std::size_t(p + kMacrocellPositions[std::size_t(m)])] =
            c < 76 ? LoadCell(g_.macrocell(b, m, r)) : electrical(e + 17 - m);
      const auto at = [&](int v) {
        return v >= 0 ? LoadCell(g_.block_lfuse(b, v)) : v == -2 ? electrical(e + 1) : v == -3 ? electrical(e) : kFixedOne;
      };
      l.cells[std::size_t(p + 4)] = at(pair.position4);
      l.cells[std::size_t(p + 11)] = at(pair.position11);
    }
  }

  void macro_345(Load& l, int c) {
    const int r = c - 64;
    static constexpr std::array<std::array<int, 4>, 3> kFirstLevel3{{{3, 7, 19, 23}, {3, 7, 11, 15}, {3, 7, 15, 19}}};
    for (int b = 0; b < g_.blocks; ++b) {
      const int p = group_345(b), e = 18 * order(b);
      l.cells[std::size_t(p + 3)] = LoadCell(g_.block_lfuse(b, r));
      for (int m = 0; m < 16; ++m)
        l.cells[std::size_t(p + 12 + 4 * m)] = c < 76 ? LoadCell(g_.macrocell(b, m, r)) : electrical(e + 17 - m);
      if (c == 64) l.cells[std::size_t(p + 4)] = electrical(e + 1);
      if (c == 65) l.cells[std::size_t(p + 4)] = electrical(e);
      if (c == 64 || c == 65) {
        const auto& list = kFirstLevel3[std::size_t(g_.sizeclass - 3)];
        for (int x = 0; x < 4; ++x)
          if (list[std::size_t(x)] == b) l.cells[std::size_t(p + 2)] = LoadCell(g_.level3(2 * x + (c - 64)));
      }
    }
  }

  void level3_012() {
    static constexpr std::array<int, 8> kClass0Singles{0, 1, 2, 3, 6, 7, 4, 5};
    if (g_.sizeclass == 0) {
      for (int i = 0; i < 8; ++i)
        add(8 + 2 * i, Addressing::Select).cells[0] = LoadCell(g_.level3(kClass0Singles[std::size_t(i)]));
    } else {
      add(22, Addressing::Select).cells[0] = electrical(g_.efuses - 1);
      for (int i = 0; i < 4; ++i) {
        Load& l = add(24 + 2 * i, Addressing::Select);
        l.cells[17] = LoadCell(g_.level3(i));
        l.cells[0] = LoadCell(g_.level3(kClass0Singles[std::size_t(4 + i)]));
      }
    }
    static constexpr std::array<int, 2> kStarts0{1, 3};
    static constexpr std::array<int, 4> kStarts12{18, 20, 3, 1};
    for (int s = 0; s < g_.segments; ++s) {
      const int ps = g_.sizeclass == 0 ? kStarts0[std::size_t(s)] : kStarts12[std::size_t(s)];
      for (int c = 0; c < 32; ++c) {
        Load& l = add(c, Addressing::Select);
        const int base = 8 + 256 * s + 64 * (c / 8) + 4 * (c % 8);
        for (int i = 0; i < 4; ++i) {
          l.cells[std::size_t(ps + 4 * i)] = LoadCell(g_.level3(base + i));
          l.cells[std::size_t(ps + 4 * i + 1)] = LoadCell(g_.level3(base + 32 + i));
        }
      }
    }
    if (g_.sizeclass == 0) {
      // Read back in the column order 8, 10, 12, 14, 20, 22, 16, 18.
      plan_.read_order = {};
      for (int i = 0; i < 77; ++i) plan_.read_order.push_back(i);
      for (int i : {0, 1, 2, 3, 6, 7, 4, 5}) plan_.read_order.push_back(77 + i);
      for (std::size_t i = 85; i < plan_.loads.size(); ++i) plan_.read_order.push_back(int(i));
    }
  }

  void level3_345() {
    const int n = g_.sizeclass == 3 ? 48 : g_.sizeclass == 4 ? 38 : 41;
    for (int c = 0; c < n; ++c) {
      Load& l = add(c, Addressing::Step);
      for (int s = 0; s < g_.segments; ++s) {
        const int lead = 316 * (g_.segments - 1 - s);
        for (int q = 0; q < 4; ++q) {
          const int k = 4 * c + q;
          const int f = 8 + 8 * n * s + 2 * n * (k / n) + k % n;
          l.cells[std::size_t(lead + 3 * q)] = LoadCell(g_.level3(f));
          l.cells[std::size_t(lead + 3 * q + 1)] = LoadCell(g_.level3(f + n));
          l.cells[std::size_t(lead + 3 * q + 2)] = LoadCell(g_.level3(8 + 8 * n * g_.segments + 4 * n * s + k));
        }
      }
    }
  }

  const Geometry& g_;
  LoadPlan plan_;
};

}  // namespace

LoadPlan load_plan(const Geometry& g) { return Builder(g).build(); }

const LoadPlan& class_plan(int sizeclass) {
  static const std::array<LoadPlan, 6> plans{load_plan(class_geometry(0)), load_plan(class_geometry(1)),
                                             load_plan(class_geometry(2)), load_plan(class_geometry(3)),
                                             load_plan(class_geometry(4)), load_plan(class_geometry(5))};
  return plans[std::size_t(sizeclass < 0 || sizeclass > 5 ? 0 : sizeclass)];
}

std::vector<bool> load_bits(const Load& load, const FuseBits& buffer) {
  std::vector<bool> bits(load.cells.size(), true);
  for (std::size_t p = 0; p < load.cells.size(); ++p) {
    const LoadCell c = load.cells[p];
    if (c == kFixedOne) continue;
    const bool v = buffer.get(cell_fuse(c));
    bits[p] = is_inverted(c) ? !v : v;
  }
  return bits;
}

void store_read(const Load& load, const std::vector<bool>& bits_read, FuseBits dest) {
  const std::size_t n = load.cells.size();
  for (std::size_t p = 0; p < n && p < bits_read.size(); ++p) {
    const LoadCell c = load.cells[p];
    if (c == kFixedOne) continue;
    const bool v = bits_read[n - 1 - p];
    dest.set(cell_fuse(c), is_inverted(c) ? !v : v);
  }
}

void store_fixed(const Geometry& g, FuseBits dest) {
  for (std::uint32_t f = 0; f < g.fuse_total; ++f)
    if (excluded(g, f)) dest.set(f, fixed_value(g, f));
}

}  // namespace mach5
