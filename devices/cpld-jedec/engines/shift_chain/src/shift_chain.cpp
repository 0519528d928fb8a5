#include "cpld_shift/shift_chain.hpp"

namespace cpld_shift {

bool ShiftChain::sample() {
  if (map_.raise_data_out) lines_.raise(map_.data_out);
  return lines_.read(map_.data_out);
}

void ShiftChain::clocks(int count) {
  for (int i = 0; i < count; ++i) clock();
}

void ShiftChain::fill(bool level, int count) {
  data(level);
  clocks(count);
}

void ShiftChain::shift_bits(int count, const std::function<bool(int)>& bit) {
  for (int i = 0; i < count; ++i) shift(bit(i));
}

void ShiftChain::read_bits(int count, const std::function<void(int, bool)>& store) {
  for (int i = 0; i < count; ++i) store(i, read());
}

void ShiftChain::shift_value(std::uint64_t value, int count, BitOrder order) {
  shift_bits(count, [&](int i) { return (value >> position(i, count, order)) & 1; });
}

std::uint64_t ShiftChain::read_value(int count, BitOrder order) {
  std::uint64_t value = 0;
  read_bits(count, [&](int i, bool bit) {
    if (bit) value |= std::uint64_t(1) << position(i, count, order);
  });
  return value;
}

void ShiftChain::strobe(const Strobe& s, const std::function<void()>& wait) {
  level(s, true);
  if (wait) wait();
  level(s, false);
}

}  // namespace cpld_shift
