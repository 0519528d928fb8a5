#pragma once
// The fuse layout a walking-column PALCE part is programmed and read through. A row
// takes one bit per product term; the first bit shifted ends at the last product term
// (shift position i reaches term term_count - 1 - i). The product terms are grouped by
// output macrocell. A read selects product terms with a pattern of ones and shows on
// each macrocell's output the addressed cell of the term selected in its group; a
// clock moves every one of the pattern to the next term, so a row reads in as many
// columns as the largest group, with a new pattern wherever a group has run out. An
// architecture row holds macrocell c's bit at term arch_pos[c], and its read shows it
// at element arch_cell[c] of the read matrix (macrocell x columns + column).

#include <functional>
#include <vector>

namespace palce_walk {

struct Layout {
  int term_len = 0;               // fuses per product term: the array rows
  int term_count = 0;             // bits of a row
  std::vector<int> group_start;   // each macrocell's first product term, then term_count
  std::vector<int> arch_pos;      // macrocell c's architecture bit: its product term
  std::vector<int> arch_cell;     // and where a read shows it
  int columns = 0;                // read columns: the largest group's size

  int groups() const { return int(group_start.size()) - 1; }
  int group_size(int g) const { return group_start[std::size_t(g) + 1] - group_start[std::size_t(g)]; }
};

// Bits in shift order, the first shifted first.
using Bits = std::vector<bool>;
// A fuse of the map by its number: '0' is a programmed fuse, any other byte a 1 bit.
using FuseAt = std::function<char(int)>;

// The shift position that reaches product term t.
inline int position_of(const Layout& l, int term) { return l.term_count - 1 - term; }

// Array row r: fuse t x term_len + r at term t.
Bits row_bits(const Layout& l, int row, const FuseAt& fuse);
// The product-term row: term t is 1 when any fuse of the term is '1'.
Bits ptsum_bits(const Layout& l, const FuseAt& fuse);
// An architecture row: bit_of(c) at macrocell c's term, ones elsewhere.
Bits arch_bits(const Layout& l, const std::function<char(int)>& bit_of);
// All `n` bits of one value.
Bits same_bits(int n, bool one);

// The walking pattern of a column: a one at term group_start[g] + column of every
// group that has more terms than column.
Bits walk_pattern(const Layout& l, int column);
// Whether column c needs a new pattern instead of a clock (some group ends at c).
bool new_pattern_at(const Layout& l, int column);

// A read of one row: macrocell m's output at column k, '0' or '1'.
class ReadMatrix {
 public:
  explicit ReadMatrix(const Layout& l) : columns_(l.columns), cells_(std::size_t(l.groups() * l.columns), '1') {}
  char& at(int macrocell, int column) { return cells_[std::size_t(macrocell * columns_ + column)]; }
  char at(int macrocell, int column) const { return cells_[std::size_t(macrocell * columns_ + column)]; }
  char element(int index) const { return cells_[std::size_t(index)]; }

 private:
  int columns_;
  std::vector<char> cells_;
};

// Each array fuse a read of row r gives: store(fuse number, value).
void store_row(const Layout& l, const ReadMatrix& m, int row, const std::function<void(int, char)>& store);
// Macrocell c's architecture bit in a read of an architecture row.
inline char arch_bit(const Layout& l, const ReadMatrix& m, int macrocell) {
  return m.element(l.arch_cell[std::size_t(macrocell)]);
}

}  // namespace palce_walk
