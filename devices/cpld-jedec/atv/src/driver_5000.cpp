#include "atv/driver_5000.hpp"

#include <algorithm>

#include "atv/word_program.hpp"
#include "cpld_kit/fuse_bits.hpp"

namespace atv {

namespace {

using port::LatchLine;

constexpr std::uint8_t kE1 = 0xE1, kE3 = 0xE3, kVccEnable = 0xED, kVhhEnable2 = 0xF2, kOther = 0xF7;
constexpr LatchLine kPin19 = port::ttl_pin(19);
constexpr LatchLine kProgram[2] = {port::ttl_pin(17), port::ttl_pin(18)};
constexpr LatchLine kRead[2] = {port::ttl_pin(21), port::ttl_pin(22)};
constexpr std::uint16_t kVcc = 155, kVhh = 216;
constexpr int kLimit = 124;
constexpr std::uint16_t kSecurityBit = 0x1000;

}  // namespace

void Atv5000Driver::power_up() {
  port_.pins.setvcc(kVcc);
  port_.pins.setvhh(kVhh);
  port_.lines.load(kVccEnable, 0x08);
  port_.lines.load(kOther, 0x80);
  port_.delays.waitms(200);
  port_.lines.raise(kPin19);
  port_.lines.load(kVhhEnable2, 0x04);
}

void Atv5000Driver::power_down() {
  port_.lines.load(kVhhEnable2, 0x00);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.delays.waitms(50);
  port_.lines.load(kVccEnable, 0x00);
  port_.lines.load(kOther, 0x80);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Atv5000Driver::select_word(std::uint8_t e0, std::uint8_t e4) {
  port::LineSet s;
  s.keep[0] = 0;
  s.set[0] = e0;
  s.keep[4] = 0;
  s.set[4] = e4;
  s.writes = 0x11;
  port_.lines.apply(s);
}

void Atv5000Driver::put_data(std::uint16_t word) {
  port::LineSet s;
  s.keep[1] = 0;
  s.set[1] = std::uint8_t(word);
  s.keep[3] = 0;
  s.set[3] = std::uint8_t(word >> 8 | 0x80);
  s.writes = 0x0A;
  port_.lines.apply(s);
}

void Atv5000Driver::strobe(int side, int units) {
  port_.lines.lower(kProgram[side]);
  for (int i = 0; i < units; ++i) port_.delays.dly01m();
  port_.lines.raise(kProgram[side]);
  pulse_units += std::uint64_t(units);
}

std::uint16_t Atv5000Driver::read_word(int side) {
  put_data(0xFFFF);
  port_.lines.lower(kRead[side]);
  port_.lines.raise(kRead[side]);
  port_.lines.lower(kRead[side]);
  const std::uint8_t low = port_.lines.read_pins(kE1);
  const std::uint8_t high = port_.lines.read_pins(kE3);
  port_.lines.raise(kRead[side]);
  return std::uint16_t(~(high << 8 | low) & (fixed_ ? 0x3FFF : 0x1FFF));
}

int Atv5000Driver::prog_word(std::uint16_t word, int side, bool without_bit6) {
  WordRule rule;
  rule.limit = kLimit;
  rule.check_first = true;
  rule.remaining_only = false;
  rule.exact = true;
  rule.mask = fixed_ ? 0x3FFF : without_bit6 ? 0x1FBF : 0x1FFF;
  const WordSteps steps{[&](std::uint32_t data, int units) {
                          put_data(std::uint16_t(data));
                          strobe(side, units);
                        },
                        [&] { return std::uint32_t(read_word(side)); }};
  const WordOutcome out = program_word(word, rule, steps);
  if (out.ok) return 0;
  const std::uint32_t differs = (out.programmed ^ word) & rule.mask;
  int bit = 0;
  while (bit < 15 && !(differs >> bit & 1)) ++bit;
  return 1 + bit;
}

int Atv5000Driver::progop(std::span<const std::uint8_t> bits) {
  error_address = 0;
  power_up();
  int result = 0;
  for (const Word5000& w : layout().words) {
    select_word(w.e0, w.e4);
    const int r = prog_word(gather(w, bits.data(), bits.size()), w.side, w.without_bit6);
    if (r != 0) {
      const std::int32_t f = r - 1 < 14 ? w.fuse[std::size_t(r - 1)] : kNoFuse5000;
      error_address = f == kNoFuse5000 ? 0 : std::uint32_t(f);
      result = 1;
      break;
    }
    if (abort && abort()) {
      result = 1;
      break;
    }
  }
  power_down();
  return result;
}

int Atv5000Driver::readop(std::span<std::uint8_t> bits) {
  const Layout5000& l = layout();
  const std::size_t bytes = std::min<std::size_t>(bits.size(), (l.fuses + 7) / 8);
  std::fill_n(bits.begin(), bytes, std::uint8_t(l.fixed ? 0x00 : 0xFF));
  if (!l.fixed && bytes == (l.fuses + 7) / 8 && l.fuses % 8) bits[bytes - 1] = std::uint8_t((1u << (l.fuses % 8)) - 1);
  cpld_kit::FuseBits map{bits.first(bytes)};
  power_up();
  for (const Word5000& w : l.words) {
    select_word(w.e0, w.e4);
    const std::uint16_t v = read_word(w.side);
    for (std::size_t b = 0; b < w.fuse.size(); ++b)
      if (w.fuse[b] != kNoFuse5000) map.set(std::uint32_t(w.fuse[b]), v >> b & 1);
  }
  power_down();
  return 0;
}

int Atv5000Driver::compare(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> read, bool blank) {
  const std::uint32_t fuses = layout().fuses;
  const auto bit = [](std::span<const std::uint8_t> b, std::uint32_t f) { return f / 8 < b.size() && (b[f / 8] >> (f % 8) & 1); };
  for (std::uint32_t f = 0; f < fuses; ++f)
    if (bit(read, f) != (!blank && bit(expected, f))) {
      error_address = f;
      return 1;
    }
  return 0;
}

int Atv5000Driver::verifyop(std::span<const std::uint8_t> bits, std::span<std::uint8_t> read) {
  error_address = 0;
  readop(read);
  return compare(bits, read, false);
}

int Atv5000Driver::blankop(std::span<std::uint8_t> read) {
  error_address = 0;
  readop(read);
  return compare({}, read, true);
}

SecuritySelect Atv5000Driver::security_select() const {
  return fixed_ ? SecuritySelect{31, 15 | 0x20} : SecuritySelect{0xFF, 30 | 0x20};
}

int Atv5000Driver::security_fuse() {
  power_up();
  const SecuritySelect s = security_select();
  select_word(s.e0, s.e4);
  prog_word(kSecurityBit, 1);
  const bool blown = read_word(1) & kSecurityBit;
  power_down();
  port_.delays.waitms(100);
  return blown ? 0 : 1;
}

int Atv5000Driver::security_bit_blow() { return security_fuse(); }

bool Atv5000Driver::security_bit_read() {
  power_up();
  const SecuritySelect s = security_select();
  select_word(s.e0, s.e4);
  const bool blown = read_word(1) & kSecurityBit;
  port_.delays.dly1m();
  power_down();
  return blown;
}

}  // namespace atv
