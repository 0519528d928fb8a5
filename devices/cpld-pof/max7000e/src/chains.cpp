#include "max7000e/chains.hpp"

namespace max7000e {
namespace {

using port::LatchLine;
using port::ttl_line;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr std::uint8_t kVopEnableEB = 0xEB, kVccED = 0xED, kVccEE = 0xEE, kVhhF2 = 0xF2, kVhhF3 = 0xF3;
constexpr LatchLine b(int group, int bit) { return ttl_line(group, std::uint8_t(1u << bit)); }
constexpr LatchLine kNone{kE0, 0};

const GroupLines kGroupA{b(1, 0), b(1, 1), b(1, 2), b(1, 3), b(2, 7), b(2, 1), kNone, b(2, 5), b(2, 4), b(2, 0),
                         b(3, 1), kE1, 0x0F, {0x10, 0x20, 0, 0}, 0x40};
const GroupLines kGroupB{b(1, 2), b(1, 3), b(1, 4), b(2, 2), b(2, 6), b(2, 1), kNone, b(2, 5), b(2, 4), b(2, 0),
                         b(2, 7), kE1, 0x1F, {0x20, 0x40, 0, 0}, 0x80};
const GroupLines kGroupA2{b(2, 4), b(2, 5), b(2, 6), b(2, 2), b(1, 7), b(2, 1), b(1, 4), b(1, 6), b(1, 5), b(2, 0),
                          b(2, 7), kE4, 0xE0, {0x01, 0x02, 0x04, 0x08}, 0x10};
const GroupLines kGroupB2{b(3, 0), b(4, 5), b(4, 6), b(3, 1), b(2, 6), b(2, 2), b(2, 1), b(2, 5), b(2, 4), b(2, 0),
                          b(2, 7), kE4, 0xE0, {0x01, 0x02, 0x04, 0x08}, 0x10};

}  // namespace

const GroupLines& group_lines(Group g) {
  switch (g) {
    case Group::A: return kGroupA;
    case Group::B: return kGroupB;
    case Group::A2: return kGroupA2;
    case Group::B2: return kGroupB2;
  }
  return kGroupA;
}

ChainShape chain_shape(Group g, bool newer) {
  ChainShape s;
  s.group = g;
  s.address_bits = group_lines(g).address_bits;
  switch (g) {
    case Group::A:
      s.address_stages = newer ? 108 : 106, s.column_stages = 57;
      s.clear_passes = {s.address_stages, s.address_stages, 57};
      break;
    case Group::B:
      s.column_stages = 65, s.clear_passes = {106, 106, 65};
      break;
    case Group::A2:
      s.column_stages = 77;
      if (newer) {
        s.address_stages = 108, s.address_bits = {0x02, 0x04, 0, 0}, s.clear_passes = {108, 108, 77};
      } else {
        s.clear_passes = {106, 106, 106, 106, 77};
      }
      break;
    case Group::B2:
      s.column_stages = 101, s.clear_passes = {106, 106, 106, 106, 101};
      break;
  }
  return s;
}

int tpg_ms(Group g, int c) {
  if (c <= 14) return 2 * c;
  if (c <= 18) return 32 + 2 * (c - 15);
  if (c <= 23) return 40 + 4 * (c - 19);
  if (c <= 25) return 60 + 6 * (c - 24);
  if (c == 26) return 80;
  if (c == 27 || wide(g)) return 90;
  return 100;
}

void Chains::ttl_init() {
  auto& io = port_.io;
  switch (shape_.group) {
    case Group::A:
      io.set_shadow(kE0, 0xFF), io.set_shadow(kE1, 0), io.change_shadow(kE2, 0x0F, 0);
      break;
    case Group::B:
      io.set_shadow(kE0, 0xFF), io.set_shadow(kE1, 3), io.set_shadow(kE2, 3);
      break;
    case Group::B2:
      io.set_shadow(kE0, 0), io.set_shadow(kE1, 0), io.change_shadow(kE2, 0x0F, 0);
      break;
    case Group::A2:
      io.set_shadow(kE0, 0), io.change_shadow(kE1, 0x10, 0), io.change_shadow(kE2, 0x0B, 0);
      break;
  }
  io.set_shadow(kE3, 0), io.set_shadow(kE4, 0);
  for (std::uint8_t code = kE0; code <= kE4; ++code) io.write_latch(code);
}

void Chains::vcc_on() {
  on(b(3, 3)), on({kVccED, 0x80});
  if (shape_.group == Group::A2) {
    on(ttl_line(3, 0xF3)), on({kVccED, 0x78}), on({kVccEE, 0x42});
  } else {
    on(ttl_line(3, 0xF0)), on({kVccED, 0x78});
  }
}

void Chains::vcc_off() {
  const bool settle = !wide(shape_.group);
  if (wide(shape_.group)) {
    off({kVccED, 0x78}), off({kVccEE, 0x42}), off(ttl_line(3, 0xF0));
  } else {
    off({kVccED, 0x78});
    port_.delays.dly01m();
    off(ttl_line(3, 0xF0));
  }
  off({kVccED, 0x80});
  if (settle) port_.delays.dly01m();
  off(b(3, 3));
}

void Chains::vop_on() { on(b(3, 2)), on({kVopEnableEB, 0x04}); }
void Chains::vop_off() {
  off({kVopEnableEB, 0x04});
  if (!wide(shape_.group)) port_.delays.dly01m();
  off(b(3, 2));
}

void Chains::vhh_pin_on() {
  on(lines_.vhh_pin);
  on({shape_.group == Group::A ? kVhhF3 : kVhhF2, lines_.vhh_pin.mask});
}
void Chains::vhh_pin_off() {
  off({shape_.group == Group::A ? kVhhF3 : kVhhF2, lines_.vhh_pin.mask});
  if (!wide(shape_.group)) port_.delays.dly01m();
  off(lines_.vhh_pin);
}

void Chains::power_up(int vop_code, std::optional<int> vhh_code, bool wait_after_vop_dac) {
  ttl_init();
  setvcc(125);
  if (vhh_code) setvhh(*vhh_code);
  setvop(vop_code);
  if (wait_after_vop_dac) wait_ms(200);
  vcc_on();
  wait_ms(200);
  vop_on();
  wait_ms(200);
}

void Chains::work_off() {
  vhh_pin_off();
  vop_off();
  vcc_off();
  wait_ms(wide(shape_.group) ? 500 : 200);
  setvop(0), setvhh(0), setvcc(0);
  wait_ms(500);
  port_.pins.initio();
  wait_ms(200);
}

void Chains::chain_clear() {
  for (int n : shape_.clear_passes) {
    port_.io.change_shadow(lines_.chain_latch, lines_.chain_keep, 0);
    port_.io.write_latch(lines_.chain_latch);
    for (int i = 0; i < n; ++i) pulse(lines_.shift_clock);
  }
}

namespace {
void shift_one_hot(port::Port& port, const GroupLines& lines, int stages, std::uint8_t data_bit, int position,
                   std::uint8_t keep) {
  for (int i = stages - 1; i >= 0; --i) {
    port.io.change_shadow(lines.chain_latch, keep, i == position ? data_bit : 0);
    port.io.write_latch(lines.chain_latch);
    port.lines.pulse(lines.shift_clock, true);
  }
}
}  // namespace

void Chains::shift_addr(int position, int line) {
  shift_one_hot(port_, lines_, shape_.address_stages, shape_.address_bits[std::size_t(line & 3)], position,
                lines_.chain_keep);
}

void Chains::shift_col(int position) {
  shift_one_hot(port_, lines_, shape_.column_stages, lines_.column_bit, position, lines_.chain_keep);
}

void Chains::set_chain_bits(std::uint8_t v) {
  switch (shape_.group) {
    case Group::A: port_.io.change_shadow(kE1, 0x0F, v); break;
    case Group::B: port_.io.change_shadow(kE1, 0x1F, std::uint8_t(v & 0xE0)); break;
    default: port_.io.change_shadow(kE4, 0xE0, std::uint8_t(v & 0x1F)); break;
  }
  port_.io.write_latch(lines_.chain_latch);
}

void Chains::data_word(std::uint16_t v) {
  auto& io = port_.io;
  switch (shape_.group) {
    case Group::A:
      io.set_shadow(kE4, std::uint8_t(v)), io.write_latch(kE4);
      break;
    case Group::B:
      io.set_shadow(kE4, std::uint8_t(v)), io.write_latch(kE4);
      io.change_shadow(kE3, 0xFC, std::uint8_t(v >> 8 & 3)), io.write_latch(kE3);
      break;
    case Group::A2:
      io.set_shadow(kE0, std::uint8_t(v)), io.write_latch(kE0);
      io.change_shadow(kE1, 0xF0, std::uint8_t(v >> 8 & 0x0F)), io.write_latch(kE1);
      break;
    case Group::B2:
      io.set_shadow(kE0, std::uint8_t(v)), io.write_latch(kE0);
      io.set_shadow(kE1, std::uint8_t(v >> 8)), io.write_latch(kE1);
      break;
  }
}

std::uint16_t Chains::ones() const {
  switch (shape_.group) {
    case Group::A: return 0xFF;
    case Group::B: return 0x3FF;
    case Group::A2: return 0xFFF;
    case Group::B2: return 0xFFFF;
  }
  return 0xFF;
}

std::uint16_t Chains::read_port_word() {
  auto& io = port_.io;
  io.set_shadow(kE0, 0xFF), io.write_latch(kE0);
  switch (shape_.group) {
    case Group::A: return io.read_index(kE0);
    case Group::B: io.change_shadow(kE1, 0xFF, 0x03); break;
    case Group::A2: io.change_shadow(kE1, 0xFF, 0x0F); break;
    case Group::B2: io.set_shadow(kE1, 0xFF); break;
  }
  io.write_latch(kE1);
  const std::uint8_t low = io.read_index(kE0);
  return std::uint16_t(io.read_index(kE1) << 8 | low);
}

void Chains::shift_data(const std::array<std::uint16_t, 80>& words) {
  const bool w = wide(shape_.group);
  if (w) off(lines_.ctl7);
  for (std::uint16_t v : words) {
    data_word(v);
    pulse(lines_.data_clock);
  }
  if (w) on(lines_.ctl7);
}

void Chains::program_pulse(const PulseCodes& codes) {
  on(lines_.ctl2), on(lines_.ctl4);
  off(lines_.pulse_line);
  wait_tpg(codes);
  on(lines_.pulse_line);
  off(lines_.ctl4), off(lines_.ctl2);
}

void Chains::program_step(const PulseCodes& codes, std::uint8_t wide_bits, bool ones_word) {
  if (wide(shape_.group)) {
    set_chain_bits(wide_bits);
  } else {
    if (ones_word) data_word(ones());
    set_chain_bits(0xF0);
  }
  program_pulse(codes);
}

namespace {
std::array<std::uint16_t, 80> phase_words(int phase, std::uint16_t ones) {
  std::array<std::uint16_t, 80> w{};
  for (int i = 0; i < 80; ++i) w[std::size_t(i)] = (79 - i) % 5 == phase ? ones : 0;  // word i: position 79 - i
  return w;
}
}  // namespace

void Chains::select(const Target& t, const std::array<std::uint16_t, 80>& words, bool new_chain) {
  const bool w = wide(shape_.group);
  if (t.column) {
    shift_col(t.index);
  } else if (new_chain) {
    const ChainShape newer = chain_shape(shape_.group, true);
    shift_one_hot(port_, lines_, newer.address_stages, newer.address_bits[0], t.index, lines_.chain_keep);
  } else {
    shift_addr(t.index, t.line);
  }
  if (w) off(lines_.ctl7);
  for (std::uint16_t v : words) {
    data_word(v);
    pulse(lines_.data_clock);
  }
  if (w) {
    on(lines_.ctl7);
    data_word(0xFFFF);
  } else {
    off(lines_.ctl6);
    data_word(0);
  }
  if (w) off(lines_.ctl6);
  set_chain_bits(0);
}

std::array<std::uint16_t, 16> Chains::read_pass(const Target& t, int phase, std::optional<int> only) {
  off(lines_.ctl3), off(lines_.ctl4), on(lines_.ctl6);
  if (wide(shape_.group)) on(lines_.ctl7);
  select(t, phase_words(phase, ones()));
  on(lines_.ctl3), on(lines_.ctl5), on(lines_.ctl4), off(lines_.ctl5);
  std::array<std::uint16_t, 16> sense{};
  sense.fill(0xFFFF);
  for (int j = 0; j < 16; ++j) {
    if (!only || *only == j) sense[std::size_t(j)] = read_port_word();
    if (j < 15) pulse(lines_.ctl5);
  }
  return sense;
}

std::array<std::uint16_t, 16> Chains::id_pass(int line, bool new_chain) {
  off(lines_.ctl4), on(lines_.ctl3), on(lines_.ctl6);
  if (wide(shape_.group)) on(lines_.ctl7);
  select({false, 0, line}, phase_words(0, ones()), new_chain);
  on(lines_.ctl5), on(lines_.ctl4), off(lines_.ctl5);
  std::array<std::uint16_t, 16> sense{};
  for (int j = 0; j < 16; ++j) {
    sense[std::size_t(j)] = read_port_word();
    if (j < 15) pulse(lines_.ctl5);
  }
  return sense;
}

}  // namespace max7000e
