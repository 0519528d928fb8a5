#include "sim/socket.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sim {

std::uint64_t Socket::group_pins(std::uint8_t first_latch) const {
  std::uint64_t pins = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Four latches and the fifth in two loads, joined in a register (a five-byte copy
    // into a word goes through memory and stalls the load that follows it).
    std::uint32_t first_four = 0;
    std::memcpy(&first_four, latches_.data() + first_latch, 4);
    return first_four | std::uint64_t(latches_[first_latch + 4]) << 32;
  }
  for (int g = 0; g < 5; ++g) pins |= std::uint64_t(latches_[first_latch + g]) << (8 * g);
  return pins;
}

std::uint64_t Socket::wired_pins(std::uint8_t ed, std::uint8_t ee) const {
  std::uint64_t pins = 0;
  for (int b = 0; b < 8; ++b) {
    const std::uint8_t ed_pin = config_.wiring.vcc_ed[b], ee_pin = config_.wiring.vcc_ee[b];
    if ((ed >> b & 1) && ed_pin != 0) pins |= latch::pin_bit(ed_pin);
    if ((ee >> b & 1) && ee_pin != 0) pins |= latch::pin_bit(ee_pin);
  }
  return pins;
}

void Socket::supplies_moved() {
  vcc_pins_ = wired_pins(latches_[latch::kVccEnable], latches_[latch::kVccEnable + 1]);
  vop_pins_ = group_pins(latch::kVopEnable);
  vhh_pins_ = group_pins(latch::kVhhEnable) | wired_pins(latches_[latch::kVhhEnableC], latches_[latch::kVhhEnableC + 1]);
  vcc_mv_ = config_.vcc.millivolts(latches_[latch::kVccDac]);
  vop_mv_ = config_.vop.millivolts(latches_[latch::kVopDac]);
  vhh_mv_ = config_.vhh.millivolts(latches_[latch::kVhhDac]);
}

void Socket::drive(std::uint64_t mask, std::uint64_t levels) {
  mask &= latch::kAllPins;
  driven_ |= mask;
  driven_levels_ = (driven_levels_ & ~mask) | (levels & mask);
  update();
}

}  // namespace sim
