#include "sim/chips/toolkit/shift_chain.hpp"

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

ShiftRegister::ShiftRegister(int length) : stages_(std::size_t(length > 0 ? length : 1), true) {}

bool ShiftRegister::stage(int i) const {
  const std::size_t n = stages_.size();
  return stages_[(head_ + std::size_t(i) % n) % n];
}

bool ShiftRegister::clock(bool level, bool data_in) {
  const bool rising = level && !clock_;
  clock_ = level;
  if (!rising) return false;
  // Stage 0 leaves; its slot becomes the stage nearest data in.
  stages_[head_] = data_in;
  head_ = (head_ + 1) % stages_.size();
  ++shifts_;
  return true;
}

void ShiftRegister::load(const std::vector<bool>& bits) {
  const std::size_t n = stages_.size();
  for (std::size_t i = 0; i < bits.size() && i < n; ++i) stages_[(head_ + i) % n] = bits[i];
}

void ShiftRegister::fill(bool level) { stages_.assign(stages_.size(), level); }

std::vector<bool> ShiftRegister::last(int count) const {
  const int n = length();
  if (count > n) count = n;
  std::vector<bool> bits(std::size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) bits[std::size_t(i)] = stage(n - count + i);
  return bits;
}

StrobeWatch::Change StrobeWatch::update(bool pin_high, std::uint64_t now_ns) {
  const bool active = pin_high == active_high_;
  Change c;
  if (active && !active_) {
    since_ns_ = now_ns;
    c.began = true;
  } else if (!active && active_) {
    c.ended_after_ns = now_ns - since_ns_;
  }
  active_ = active;
  return c;
}

bool follow_clock(ShiftRegister& reg, const Socket& socket, const ShiftPins& pins) {
  return reg.clock(socket.programmer_high(pins.clock), socket.programmer_high(pins.data_in));
}

void drive_out(Socket& socket, const ShiftPins& pins, std::optional<bool> level) {
  const std::uint64_t bit = latch::pin_bit(pins.data_out);
  if (level) socket.overdrive(bit, bit, *level ? bit : 0);
  else socket.overdrive(bit, 0, 0);
}

}  // namespace sim::chips
