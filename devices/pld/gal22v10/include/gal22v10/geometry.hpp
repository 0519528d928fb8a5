#pragma once
// The 22V10 fuse map: the AND array (product term t, input line l at t x 44 + l), the
// 20 architecture fuses of the ten output macrocells (2c and 2c + 1 for macrocell c,
// top output first) and, for the GAL types, 64 UES fuses. Each buffer holds four
// images of the fuse count, socket s's at s x fuse count.

#include <array>

namespace gal22v10 {

inline constexpr int kSockets = 4;

struct Geometry {
  int term_len = 44, term_count = 132, arch_count = 20, ues_count = 64;
  int arch_base() const { return term_len * term_count; }
  int ues_base() const { return arch_base() + arch_count; }
  int fuse_count() const { return ues_base() + ues_count; }
};

inline constexpr Geometry kGalGeometry{44, 132, 20, 64};
inline constexpr Geometry kPalceGeometry{44, 132, 20, 0};

// The first product term of each output macrocell's group, and the end.
inline constexpr std::array<int, 11> kGroupStart{0, 10, 21, 34, 49, 66, 83, 98, 111, 122, 132};

// sockstat values.
inline constexpr int kUsable = 0, kFailed = 1, kRefused = 2;

}  // namespace gal22v10
