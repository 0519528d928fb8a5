#pragma once
// The column loads of a size class as generated tables: for each load, the column it
// goes to and, per data-register position (position 0 shifted first), what it carries:
// a fuse, a fuse inverted (the electrical fuses) or a fixed 1. Programming shifts the
// positions in order; a read returns them reversed and stores the named ones.

#include <cstdint>
#include <vector>

#include "mach5/types.hpp"

namespace mach5 {

// A position's cell: >= 0 a fuse, kFixedOne, or inverted(fuse).
using LoadCell = std::int32_t;
inline constexpr LoadCell kFixedOne = -1;
constexpr LoadCell inverted(std::uint32_t fuse) { return -2 - LoadCell(fuse); }
constexpr bool is_inverted(LoadCell c) { return c <= -2; }
constexpr std::uint32_t cell_fuse(LoadCell c) { return std::uint32_t(c >= 0 ? c : -2 - c); }

enum class Addressing : std::uint8_t {
  Walk,    // columns 0-76: the column one further each load (addr_first, then addr_next)
  Select,  // classes 0-2 level-3 loads: each column selected (addr_select)
  Step,    // classes 3-5 level-3 loads: column 0 selected once, then one further each load
};

struct Load {
  int column = 0;
  Addressing addressing = Addressing::Walk;
  std::vector<LoadCell> cells;  // drlen positions
};

struct LoadPlan {
  std::vector<Load> loads;       // in program order: 77 columns, then the level-3 loads
  std::vector<int> read_order;   // the loads' indexes in read order
};

LoadPlan load_plan(const Geometry& g);
// The plan of a size class, made once.
const LoadPlan& class_plan(int sizeclass);

// The bits of a load from the buffer, position 0 first.
std::vector<bool> load_bits(const Load& load, const FuseBits& buffer);
// A read's bits (the first read is position drlen - 1) into the named fuses.
void store_read(const Load& load, const std::vector<bool>& bits_read, FuseBits dest);
// The values every read gives the fuses no load holds.
void store_fixed(const Geometry& g, FuseBits dest);

}  // namespace mach5
