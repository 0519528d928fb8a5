#include "eprom_gang/bus_split.hpp"

#include <array>
#include <span>

namespace eprom_gang {
namespace {

using port::ttl_pin;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kVopE8 = 0xE8, kVopEB = 0xEB, kVccED = 0xED, kVccEE = 0xEE;

// Latch E0h + g bit b is socket pin 8g + b + 1.
constexpr int kCe = 26, kOe = 28, kE3b2 = 27, kE3b4 = 29, kE3b5 = 30, kE3b6 = 31, kE0b7 = 8, kE4b0 = 33;
constexpr std::array<int, 8> kDataPins = {1, 2, 3, 4, 37, 38, 39, 40};
constexpr std::array<int, 8> kLowByte = {16, 15, 14, 13, 12, 11, 10, 9};  // A0-A7 on E1h bits 7 down to 0

// A8 up, by class (the 27xx classes take the first A8 ... of the 27512 map).
constexpr std::array<int, 8> k27xx = {31, 30, 27, 29, 8, 32, 33, 7};
constexpr std::array<int, 5> kCy26x = {31, 30, 29, 27, 26};
constexpr std::array<int, 7> kCy27x = {8, 7, 33, 32, 31, 30, 29};
constexpr std::array<int, 5> kMcm = {31, 30, 27, 26, 29};  // MCM68764/66 and TI 2564; TI 2532 without A12

struct AddressMap {
  std::span<const int> high;  // A8 up
  int bits;                   // address bits of the class
};
AddressMap address_map(int sizeclass) {
  switch (sizeclass) {
    case 0: case 1: case 2: case 3: case 4: case 5: return {k27xx, 11 + sizeclass};
    case 6: return {kCy26x, 13};
    case 7: return {kCy27x, 14};
    case 8: return {kCy27x, 15};
    case 9: return {k27xx, 13};
    case 10: return {k27xx, 15};
    case 11: case 13: return {kMcm, 13};
    default: return {kMcm, 12};
  }
}

}  // namespace

void BusSplit::settle(int n) { delays_.clock().wait_step_ns(std::uint64_t(n) * 1000, "settle"); }

void BusSplit::ADRSET(std::uint32_t address) {
  const int c = type_.sizeclass;
  const bool latched = c == 9 || c == 10;  // D87C64/D87C256 take it while CE is high
  if (latched) lines_.raise(ttl_pin(kCe));
  const AddressMap map = address_map(c);
  for (int b = 0; b < map.bits; ++b)
    lines_.stage(ttl_pin(b < 8 ? kLowByte[std::size_t(b)] : map.high[std::size_t(b - 8)]), address >> b & 1);
  for (std::uint8_t code : {kE0, kE1, kE3, kE4}) io_.write_latch(code);
  if (latched) lines_.lower(ttl_pin(kCe));
}

void BusSplit::adrset_latched(std::uint32_t address, bool high_changed) {
  lines_.lower(ttl_pin(kE3b4));
  const auto put_byte = [&](unsigned byte) {
    for (int b = 0; b < 8; ++b) lines_.stage(ttl_pin(kLowByte[std::size_t(b)]), byte >> b & 1);
    io_.write_latch(kE1);
  };
  if (high_changed) {
    put_byte(address >> 8 & 0xFF);
    lines_.raise(ttl_pin(kE3b4));
    lines_.lower(ttl_pin(kE3b4));
  }
  put_byte(address & 0xFF);
}

void BusSplit::DATASET(std::uint8_t b) {
  for (std::size_t i = 0; i < kDataPins.size(); ++i) lines_.stage(ttl_pin(kDataPins[i]), b >> i & 1);
  io_.write_latch(kE0);
  io_.write_latch(kE4);
}

void BusSplit::data_float() { DATASET(0xFF); }

std::uint8_t BusSplit::read_data() {
  const std::uint8_t e0 = io_.read_index(kE0);
  const std::uint8_t e4 = io_.read_index(kE4);
  return gather(e0, e4);
}

std::uint8_t BusSplit::read_socket(int index, std::uint8_t e2base) {
  latch_e2_write(std::uint8_t((index & 3) | e2base));
  if (type_.ns_settle) settle(8);
  return read_data();
}

std::uint8_t BusSplit::read_socket_timed(int index, std::uint8_t e2base) {
  latch_e2_write(std::uint8_t((index & 3) | e2base));
  data_float();
  std::uint8_t v = 0;
  // The strobes of one latch fall together: CE falling alone with OE high would be a
  // program pulse on the parts whose CE is their strobe while Vpp stays routed.
  const auto strobed = [&](std::initializer_list<int> pins, bool leave_low = false) {
    for (int p : pins) lines_.stage(ttl_pin(p), false);
    for (int p : pins) lines_.write(ttl_pin(p));
    settle();
    v = read_data();
    if (leave_low) return;
    for (int p : pins) lines_.stage(ttl_pin(p), true);
    for (int p : pins) lines_.write(ttl_pin(p));
  };
  switch (type_.read) {
    case SplitRead::Oe: case SplitRead::Cy274: strobed({kOe}); break;
    case SplitRead::CeOe: strobed({kCe, kOe}); break;
    case SplitRead::Ti2564: strobed({kOe, kE4b0, kE0b7}); break;
    case SplitRead::Cy26x: strobed({kE3b6}); break;
    case SplitRead::Cy25x: strobed({kE3b2}); break;
    case SplitRead::Cy27xCe: strobed({kCe}, true); break;
  }
  return v;
}

void BusSplit::chip_enable(bool high) {
  switch (type_.strobes) {
    case SplitStrobes::Common: lines_.drive(ttl_pin(kCe), high); break;
    case SplitStrobes::OeOnly: lines_.drive(ttl_pin(kOe), high); break;
    case SplitStrobes::Cy25x:
      for (int p : {kCe, kOe, kE3b4}) lines_.stage(ttl_pin(p), high);
      io_.write_latch(kE3);
      break;
  }
}

void BusSplit::output_enable(bool high) {
  if (type_.sizeclass == 13) {
    lines_.drive(ttl_pin(kE0b7), high);
    lines_.drive(ttl_pin(kE4b0), high);
  } else {
    lines_.drive(ttl_pin(kOe), high);
  }
}

void BusSplit::pre_read() {
  if (type_.cy27x != 2 && type_.cy27x != 3) return;
  lines_.lower(ttl_pin(kOe));
  lines_.raise(ttl_pin(kOe));
  if (type_.cy27x == 2) {
    lines_.lower(ttl_pin(kE3b2));
    lines_.raise(ttl_pin(kE3b2));
  }
}

void BusSplit::cy_ctl(bool set) {
  if (type_.cy27x < 0) return;
  lines_.drive(ttl_pin(type_.cy27x == 1 ? kCe : kE3b2), set);
}

void BusSplit::envcc() {
  const std::uint8_t ed = type_.sizeclass == 13 ? 0x0C : type_.pins == 24 ? 0x08 : 0x04;
  io_.load_latch(kVccED, ed);
  io_.set_latch_bits(kVccEE, 0x40);
}

void BusSplit::disvcc() {
  io_.load_latch(kVccED, 0);
  io_.load_latch(kVccEE, 0);
}

void BusSplit::envop() {
  switch (type_.sizeclass) {
    case 0: io_.set_latch_bits(kVopEB, 0x10); break;
    case 2: case 3: case 4: case 9: case 10: io_.set_latch_bits(kVopE8, 0x40); break;
    case 7: case 8: io_.set_latch_bits(kVopEB, 0x08); break;
    case 6:
      lines_.lower(ttl_pin(kE3b4));
      delays_.waitms(1);
      io_.set_latch_bits(kVopEB, 0x04);
      delays_.waitms(10);
      lines_.stage(ttl_pin(kCe), false);
      lines_.stage(ttl_pin(kOe), false);
      io_.write_latch(kE3);
      delays_.waitms(1);
      break;
    default: break;
  }
}

void BusSplit::disvop() {
  switch (type_.sizeclass) {
    case 6:
      lines_.stage(ttl_pin(kCe), true);
      lines_.stage(ttl_pin(kOe), true);
      io_.write_latch(kE3);
      delays_.waitms(1);
      io_.clear_latch_bits(kVopEB, 0x04);
      delays_.waitms(10);
      lines_.raise(ttl_pin(kE3b4));
      break;
    case 7: case 8: io_.clear_latch_bits(kVopEB, 0x08); break;
    default:
      io_.load_latch(kVopEB, 0);
      io_.load_latch(kVopE8, 0);
      break;
  }
}

void BusSplit::vpp_pulse(bool on) {
  std::uint8_t code = 0, bit = 0;
  switch (type_.sizeclass) {
    case 1: case 5: case 11: code = kVopEB, bit = 0x08; break;
    case 12: code = kVopEB, bit = 0x10; break;
    case 13: code = kVopE8, bit = 0x40; break;
    default: return;
  }
  if (on)
    io_.set_latch_bits(code, bit);
  else
    io_.clear_latch_bits(code, bit);
}

void BusSplit::pgm_low() {
  switch (type_.sizeclass) {
    case 0: lines_.raise(ttl_pin(kCe)); break;  // the 2716's active-high program pulse
    case 1: case 4: case 5: case 10: lines_.lower(ttl_pin(kCe)); break;
    case 2: case 3: case 9:
      lines_.lower(ttl_pin(kCe));
      if (!type_.pgm_kept_high) lines_.lower(ttl_pin(kE4b0));
      break;
    case 6: lines_.lower(ttl_pin(kE3b5)); break;
    case 7: lines_.lower(ttl_pin(kE3b4)); break;
    case 8: lines_.lower(ttl_pin(kE3b2)); break;
    case 12: lines_.lower(ttl_pin(kOe)); break;
    case 13:
      for (int p : {kE0b7, kE4b0, kOe}) lines_.lower(ttl_pin(p));
      break;
    default: break;
  }
}

void BusSplit::pgm_high() {
  switch (type_.sizeclass) {
    case 0: lines_.lower(ttl_pin(kCe)); break;
    case 1: case 4: case 5: case 10: lines_.raise(ttl_pin(kCe)); break;
    case 2: case 3: case 9:
      lines_.raise(ttl_pin(kE4b0));
      lines_.raise(ttl_pin(kCe));
      break;
    case 6: lines_.raise(ttl_pin(kE3b5)); break;
    case 7: lines_.raise(ttl_pin(kE3b4)); break;
    case 8: lines_.raise(ttl_pin(kE3b2)); break;
    case 12: case 13: lines_.raise(ttl_pin(kOe)); break;
    default: break;
  }
}

}  // namespace eprom_gang
