#include "serial_frame/frame.hpp"

namespace serial_frame {

void Frame::shift_out(std::uint32_t value, int bits, int width) {
  for (int i = 0; i < width; ++i) {
    data(i < bits && (value >> i & 1));
    clock();
  }
}

std::uint32_t Frame::shift_in(int bits, int width) {
  std::uint32_t v = 0;
  for (int i = 0; i < width; ++i) {
    clock();
    if (i < bits && sample()) v |= 1u << i;
  }
  return v;
}

std::uint32_t Frame::exchange(std::uint32_t value, int bits, int trailing, std::optional<port::DelayId> hold) {
  std::uint32_t answer = 0;
  for (int i = 0; i < bits; ++i) {
    clock_active(true);
    if (hold) port_.delays.run(*hold);
    data(value >> i & 1);
    clock_active(false);
    if (hold) port_.delays.run(*hold);
    if (sample()) answer |= 1u << i;
  }
  clocks(trailing);
  return answer;
}

}  // namespace serial_frame
