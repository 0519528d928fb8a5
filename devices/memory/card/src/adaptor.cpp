#include "memory_card/adaptor.hpp"

namespace memory_card {

std::uint16_t CardAdaptor::read_word() {
  clear(0xE4, 0x01);
  read_phase();
  const std::uint16_t w = read_latched_word();
  set(0xE4, 0x01);
  idle_phase();
  return w;
}

std::uint16_t CardAdaptor::read_latched_word() {
  load(0xE0, 0xFF);
  load(0xE1, 0xFF);
  const std::uint8_t high = port_.io.read_index(0xE1);
  const std::uint8_t low = port_.io.read_index(0xE0);
  return std::uint16_t(high << 8 | low);
}

std::uint8_t CardAdaptor::compare() {
  read_phase();
  const std::uint8_t differs = compare_read();
  idle_phase();
  return differs;
}

std::uint8_t CardAdaptor::compare_read() {
  set(0xE2, 0x30);
  return std::uint8_t(port_.io.read_index(0xE2) & (kLowDiffers | kHighDiffers));
}

bool CardAdaptor::write_protected() {
  port_.io.change_shadow(0xE4, 0xFF, 0xBF);
  port_.io.write_latch(0xE4);
  return (port_.io.read_index(0xE4) & 0x40) != 0;
}

void CardAdaptor::e4b2_e3b3_write(std::uint8_t value) {
  port_.lines.drive({0xE4, 0x04}, value & 0x04);
  port_.lines.drive({0xE3, 0x08}, value & 0x08);
}

}  // namespace memory_card
