#include "palce_walk/layout.hpp"

namespace palce_walk {

Bits row_bits(const Layout& l, int row, const FuseAt& fuse) {
  Bits bits(std::size_t(l.term_count));
  for (int t = 0; t < l.term_count; ++t) bits[std::size_t(position_of(l, t))] = fuse(t * l.term_len + row) != '0';
  return bits;
}

Bits ptsum_bits(const Layout& l, const FuseAt& fuse) {
  Bits bits(std::size_t(l.term_count), false);
  for (int t = 0; t < l.term_count; ++t) {
    bool any = false;
    for (int i = 0; i < l.term_len && !any; ++i) any = fuse(t * l.term_len + i) == '1';
    bits[std::size_t(position_of(l, t))] = any;
  }
  return bits;
}

Bits arch_bits(const Layout& l, const std::function<char(int)>& bit_of) {
  Bits bits(std::size_t(l.term_count), true);
  for (std::size_t c = 0; c < l.arch_pos.size(); ++c)
    bits[std::size_t(position_of(l, l.arch_pos[c]))] = bit_of(int(c)) != '0';
  return bits;
}

Bits same_bits(int n, bool one) { return Bits(std::size_t(n), one); }

Bits walk_pattern(const Layout& l, int column) {
  Bits bits(std::size_t(l.term_count), false);
  for (int g = 0; g < l.groups(); ++g)
    if (l.group_size(g) > column) bits[std::size_t(position_of(l, l.group_start[std::size_t(g)] + column))] = true;
  return bits;
}

bool new_pattern_at(const Layout& l, int column) {
  for (int g = 0; g < l.groups(); ++g)
    if (l.group_size(g) == column) return true;
  return false;
}

void store_row(const Layout& l, const ReadMatrix& m, int row, const std::function<void(int, char)>& store) {
  for (int g = 0; g < l.groups(); ++g)
    for (int c = 0; c < l.group_size(g); ++c) store((l.group_start[std::size_t(g)] + c) * l.term_len + row, m.at(g, c));
}

}  // namespace palce_walk
