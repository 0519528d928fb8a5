#include "atv/driver_2500.hpp"

#include <algorithm>

#include "atv/word_program.hpp"

namespace atv {

namespace {

using port::LatchLine;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kVopEnable2 = 0xEA, kVccEnable = 0xED;
constexpr LatchLine kPin18 = port::ttl_pin(18), kPin19 = port::ttl_pin(19);
constexpr LatchLine kVhh19 = port::vhh_switch(port::ttl_pin(19)), kVhh24 = port::vhh_switch(port::ttl_pin(24)),
                    kVhh32 = port::vhh_switch(port::ttl_pin(32));
constexpr std::uint16_t kVcc = 150, kSecurityVcc = 155, kVop = 123;
constexpr int kWordLimit = 1000, kBitLimit = 124, kSecurityAttempts = 5;
constexpr std::uint16_t kSecurityBit = 0x10;

}  // namespace

Atv2500Driver::Atv2500Driver(port::Port& port, int maker, int type) : port_(port) { select(maker, type); }

void Atv2500Driver::select(int maker, int type) {
  const Atv2500Geometry g = atv2500_geometry(maker, type);
  pulse_ = atv2500_pulse(maker, type);
  if (words_.empty() || g.extra != geometry_.extra) words_ = atv2500_words(g);
  geometry_ = g;
}

void Atv2500Driver::power_up(std::uint16_t vcc) {
  port_.pins.setvcc(vcc);
  port_.pins.setvop(kVop);
  port_.pins.setvhh(pulse_.vhh);
  port_.lines.load(kVccEnable, 0x02);
  port_.delays.waitms(200);
  port_.lines.raise(kPin18);
  port_.lines.raise(kPin19);
  port_.lines.load(kVopEnable2, 0x02);
}

void Atv2500Driver::power_down() {
  port_.lines.load(kVopEnable2, 0x00);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.delays.waitms(50);
  port_.lines.load(kVccEnable, 0x00);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Atv2500Driver::set_cell(CellAddress at) {
  const bool high_column = at.column >= 128;
  const auto column = std::uint8_t(high_column ? ((at.column - 128) * 2) | 0x80 : at.column * 2);
  const bool high_block = at.block >= 16;
  const auto block = std::uint8_t(!high_block ? at.block : at.block == 17 ? 0xB : 0x8);
  port::LineSet s;
  s.keep[2] = 0x0F;
  s.set[2] = std::uint8_t(block << 4);
  s.keep[3] = 0;
  s.set[3] = std::uint8_t(column | (at.half == 0 ? 1 : 0));
  s.writes = 0x0C;
  port_.lines.apply(s);
  port_.lines.drive(kVhh32, high_column);
  port_.lines.drive(kVhh24, high_block);
}

void Atv2500Driver::put_data(std::uint16_t word) {
  port::LineSet s;
  s.keep[0] = 0;
  s.set[0] = std::uint8_t(word);
  s.keep[1] = 0;
  s.set[1] = std::uint8_t(0xF0 | (word >> 8 & 0x0F));
  s.writes = 0x03;
  port_.lines.apply(s);
}

void Atv2500Driver::pulse(int units) {
  port_.lines.raise(kPin19);
  port_.lines.raise(kVhh19);
  for (int i = 0; i < units; ++i) {
    if (pulse_.long_unit) {
      for (int k = 0; k < 5; ++k) port_.delays.dly01m();
      port_.delays.dly50u();
    } else {
      port_.delays.dly01m();
    }
  }
  port_.lines.lower(kVhh19);
  pulse_units += std::uint64_t(units);
}

std::uint16_t Atv2500Driver::read_cell(CellAddress at) {
  set_cell(at);
  put_data(0xFFF);
  port_.lines.lower(kPin19);
  put_data(0xFFF);
  const std::uint8_t low = port_.lines.read_pins(kE0);
  const std::uint8_t high = port_.lines.read_pins(kE1);
  port_.lines.raise(kPin19);
  return std::uint16_t(high << 8 | low);
}

void Atv2500Driver::count(int pulses) {
  stats.last = pulses;
  stats.total += pulses;
  const bool new_max = pulses > stats.max;
  if (new_max) stats.max = pulses;
  if (on_word) on_word(stats, new_max);
}

int Atv2500Driver::prog_cell(CellAddress at, std::uint16_t word) {
  const WordSteps steps{[&](std::uint32_t data, int units) {
                          set_cell(at);
                          put_data(std::uint16_t(data));
                          pulse(units);
                          if (units == 1) port_.delays.dly01m();
                        },
                        [&] { return std::uint32_t(programmed(at)); }};
  WordRule rule;
  rule.limit = kWordLimit - 1;
  const WordOutcome out = program_word(word, rule, steps);
  if (out.ok) {
    count(out.pulses);
    return kOk;
  }
  count(kWordLimit);
  return program_bits(word, kBitLimit, steps) ? kOk : kFailed;
}

int Atv2500Driver::recheck_cell(CellAddress at, std::uint16_t word) {
  if ((programmed(at) & word) == word) return kOk;
  set_cell(at);
  put_data(word);
  pulse(4 * stats.max);
  ++stats.pass2;
  if (on_pass2) on_pass2(stats);
  return (programmed(at) & word) == word ? kOk : kFailed;
}

int Atv2500Driver::progop(std::span<const std::uint8_t> fuses) {
  stats = {};
  error_address = 0;
  power_up(kVcc);
  for (int pass = 0; pass < 2; ++pass)
    for (const CellWord& w : words_) {
      const std::uint16_t word = gather(w, fuses.data(), fuses.size());
      if (word == 0) continue;
      if ((pass == 0 ? prog_cell(w.at, word) : recheck_cell(w.at, word)) != kOk) {
        error_address = w.error_fuse;
        power_down();
        return kFailed;
      }
    }
  power_down();
  return kOk;
}

int Atv2500Driver::readop(std::span<std::uint8_t> read) {
  power_up(kVcc);
  for (const CellWord& w : words_) {
    const std::uint16_t raw = read_cell(w.at);
    for (int b = 0; b < 12; ++b) {
      const std::int32_t f = w.fuse[std::size_t(b)];
      if (f != kNoFuse && std::size_t(f) < read.size())
        read[std::size_t(f)] = std::uint8_t(raw >> b & 1 ? kIntact : kBlown);
    }
  }
  power_down();
  return kOk;
}

int Atv2500Driver::compare(const std::uint8_t* expected, std::span<const std::uint8_t> read) {
  const auto area = [&](std::uint32_t first, std::uint32_t end) {
    for (std::uint32_t f = first; f < end && f < read.size(); ++f)
      if (read[f] != (expected ? expected[f] : std::uint8_t(kIntact))) {
        error_address = f;
        return false;
      }
    return true;
  };
  const Atv2500Geometry& g = geometry_;
  if (!area(0, g.array() + g.architecture)) return kFailed;
  if (g.has_extra() && !area(g.extra_first(), g.extra_first() + g.extra)) return kFailed;
  return kOk;
}

int Atv2500Driver::verifyop(std::span<const std::uint8_t> fuses, std::span<std::uint8_t> read) {
  error_address = 0;
  readop(read);
  if (fuses.size() < geometry_.end() || read.size() < geometry_.end()) return kFailed;
  return compare(fuses.data(), read);
}

int Atv2500Driver::blankop(std::span<std::uint8_t> read) {
  error_address = 0;
  readop(read);
  if (read.size() < geometry_.end()) return kFailed;
  return compare(nullptr, read);
}

int Atv2500Driver::securityop() {
  int result = kFailed;
  for (int attempt = 0; attempt < kSecurityAttempts && result != kOk; ++attempt) {
    power_up(kSecurityVcc);
    result = prog_cell({kArchitectureColumn, kSecurityBlock, 0}, kSecurityBit);
    power_down();
    port_.delays.waitms(200);
  }
  return result;
}

}  // namespace atv
