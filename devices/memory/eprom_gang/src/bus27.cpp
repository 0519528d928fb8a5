#include "eprom_gang/bus27.hpp"

#include <array>

#include "port/latch_protocol.hpp"

namespace eprom_gang {
namespace {

using port::LatchLine;
using port::ttl_pin;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kVopE8 = 0xE8, kVopEB = 0xEB, kVccED = 0xED, kVccEE = 0xEE;

// A0-A7 on E1h bits 7 down to 0, A8 E3h b6, A9 b5, A10 b2, A11 b4, A12 E0h b7, A13 E3h b7,
// A14 E4h b0, A15 E0h b6.
constexpr std::array<int, 16> kAddressPins = {16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33, 7};
constexpr std::array<int, 8> kDataPins = {17, 18, 19, 21, 22, 23, 24, 25};
constexpr std::array<int, 4> kChipEnables = {26, 1, 2, 3};

// The address bits each class puts on its pins (the paged class A0-A13 of 64 KB).
constexpr std::array<int, kGang27Classes> kAddressBits = {11, 12, 13, 14, 15, 16, 14, 13, 15};

}  // namespace

void Bus27::settle(int n) { delays_.clock().wait_step_ns(std::uint64_t(n) * 1000, "settle"); }

void Bus27::ADRSET(std::uint32_t address) {
  const int bits = kAddressBits[std::size_t(type_.sizeclass)];
  for (int b = 0; b < bits; ++b) lines_.stage(ttl_pin(kAddressPins[std::size_t(b)]), address >> b & 1);
  for (std::uint8_t code : {kE0, kE1, kE3, kE4}) io_.write_latch(code);
  if (type_.sizeclass == 6) {
    // The page: A14 and A15 on D0 and D1, loaded by a low pulse on E4h bit 0.
    lines_.stage(ttl_pin(17), address >> 14 & 1);
    lines_.stage(ttl_pin(18), address >> 15 & 1);
    io_.write_latch(kE2);
    lines_.lower(ttl_pin(33));
    settle();
    lines_.raise(ttl_pin(33));
  }
}

void Bus27::DATASET(std::uint8_t b) {
  for (std::size_t i = 0; i < kDataPins.size(); ++i) lines_.stage(ttl_pin(kDataPins[i]), b >> i & 1);
  lines_.stage(ttl_pin(20), false);  // E2h bit 3 is no data line
  io_.write_latch(kE2);
  io_.write_latch(kE3);
}

void Bus27::data_float() {
  io_.load_latch(kE2, 0xFF);
  lines_.raise(ttl_pin(25));
}

void Bus27::socket_on(int k) {
  if (k == 5) {
    for (int pin : kChipEnables) lines_.stage(ttl_pin(pin), false);
    io_.write_latch(kE3);
    io_.write_latch(kE0);
    return;
  }
  for (int pin : {1, 2, 3}) lines_.stage(ttl_pin(pin), true);
  io_.write_latch(kE0);
  if (k != 1) lines_.raise(ttl_pin(26));
  lines_.lower(ttl_pin(kChipEnables[std::size_t(k - 1)]));
}

void Bus27::socket_off(int k) {
  if (k == 5) {
    for (int pin : kChipEnables) lines_.stage(ttl_pin(pin), true);
    io_.write_latch(kE3);
    io_.write_latch(kE0);
    return;
  }
  lines_.raise(ttl_pin(kChipEnables[std::size_t(k - 1)]));
}

std::uint8_t Bus27::gather(std::uint8_t e2, std::uint8_t e3) {
  return std::uint8_t((e2 & 0x07) | ((e2 & 0xF0) >> 1) | (e3 & 0x01 ? 0x80 : 0));
}

std::uint8_t Bus27::read_data() {
  data_float();
  lines_.stage(ttl_pin(28), false);
  if (type_.ns_settle) settle(8);
  const std::uint8_t e3 = io_.read_index(kE3);
  const std::uint8_t e2 = io_.read_index(kE2);
  return gather(e2, e3);
}

std::uint8_t Bus27::read_data_timed() {
  io_.load_latch(kE2, 0xF7);
  lines_.raise(ttl_pin(25));
  oe_low();
  if (type_.read_variant_1) settle();
  const std::uint8_t e2 = io_.read_index(kE2);
  settle();
  const std::uint8_t e3 = io_.read_index(kE3);
  settle();
  if (type_.read_variant_1) {
    oe_high();
  } else {
    lines_.stage(ttl_pin(28), true);
    lines_.stage(ttl_pin(26), true);
    io_.write_latch(kE3);
  }
  return gather(e2, e3);
}

void Bus27::envcc() {
  std::uint8_t ed = 0, ee = 0;
  if (type_.sizeclass == 0) {
    ed = 0x48;
  } else if (type_.pins == 24) {
    ed = 0x08;
  } else {
    ed = 0x04;
    if (type_.size != 0x10000) ee = 0x08;
  }
  io_.load_latch(kVccED, ed);
  io_.load_latch(kVccEE, ee);
}

void Bus27::disvcc() {
  io_.load_latch(kVccED, 0);
  io_.load_latch(kVccEE, 0);
}

void Bus27::envop() {
  const int c = type_.sizeclass;
  if (c == 2 || c == 3 || c == 4 || c == 7 || c == 8) io_.set_latch_bits(kVopE8, 0x40);
}

void Bus27::disvop() {
  io_.load_latch(kVopEB, 0);
  io_.load_latch(kVopE8, 0);
}

void Bus27::vpp_pulse(bool on) {
  const int c = type_.sizeclass;
  std::uint8_t code = 0, bit = 0;
  if (c == 0) code = kVopEB, bit = 0x10;
  else if (c == 1 || c == 5 || c == 6) code = kVopEB, bit = 0x08;
  else if (c == 4 || c == 8) code = kVopE8, bit = 0x40;
  if (!code) return;
  if (on)
    io_.set_latch_bits(code, bit);
  else
    io_.clear_latch_bits(code, bit);
}

void Bus27::pgm_low() {
  const int c = type_.sizeclass;
  if ((c == 2 || c == 3 || c == 7) && !type_.pgm_kept_high) lines_.lower(ttl_pin(33));
}

void Bus27::pgm_high() {
  const int c = type_.sizeclass;
  if (c == 2 || c == 3 || c == 7) lines_.raise(ttl_pin(33));
}

}  // namespace eprom_gang
