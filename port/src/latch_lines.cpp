#include "port/latch_lines.hpp"

namespace port {

LineSet LineSet::lowered() const {
  LineSet off = *this;
  for (std::size_t g = 0; g < set.size(); ++g) {
    off.keep[g] = std::uint8_t(~set[g]);
    off.set[g] = 0;
  }
  return off;
}

void LatchLines::apply(const LineSet& set) {
  for (std::size_t g = 0; g < set.keep.size(); ++g)
    io_.change_shadow(std::uint8_t(latch::kTtl + g), set.keep[g], set.set[g]);
  for (std::size_t g = 0; g < set.keep.size(); ++g)
    if (set.writes >> g & 1) io_.write_latch(std::uint8_t(latch::kTtl + g));
}

void LatchLines::put(const LineBus& bus, unsigned value) {
  for (std::size_t i = 0; i < bus.lines.size(); ++i) stage(bus.lines[i], value >> i & 1);
  for (std::uint8_t code : bus.writes) io_.write_latch(code);
}

}  // namespace port
