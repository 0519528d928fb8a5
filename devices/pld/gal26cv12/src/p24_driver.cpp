#include "gal26cv12/p24_driver.hpp"

#include <array>

namespace gal26cv12 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr LatchLine kSclk = ttl_line(1, 0x01), kSdata = ttl_line(1, 0x02), kPulse = ttl_line(1, 0x40);
constexpr LatchLine kVop = ttl_line(1, 0x04), kModeSelect = ttl_line(2, 0x40);
constexpr int kVopRest = 43, kVopPin11 = 92, kVopId = 99, kVopOperation = 93;
constexpr int kTerms = 80, kWords = 8, kIdle = 0, kAddress = 1, kData = 2, kProgram = 3, kRead = 4;

}  // namespace

void P24Driver::mode(int m) {
  lines().stage(kModeSelect, false);
  const port::LineSet field{{0xFF, 0xC7, 0xFF, 0xFF, 0xFF}, {0, std::uint8_t((m & 7) << 3), 0, 0, 0}, 0x02};
  lines().apply(field);
  lines().write(kModeSelect);
  delays().dly10m();
}

void P24Driver::clock() { lines().pulse(kSclk, true); }

void P24Driver::shift_bit(bool one) {
  if (!one) {
    lines().lower(kSdata);
  } else {
    lines().raise(kSdata);
    delays().dly1m();
  }
  lines().write(kSdata);
  clock();
}

void P24Driver::shift(const std::vector<bool>& bits) {
  for (bool b : bits) shift_bit(b);
  lines().lower(kSdata);
}

void P24Driver::address(int row) {
  for (int i = 5; i >= 0; --i) shift_bit(row >> i & 1);
  lines().lower(kSdata);
}

void P24Driver::pulse(int ms) {
  lines().raise(kPulse);
  delays().waitms(std::uint16_t(ms));
  lines().lower(kPulse);
}

void P24Driver::vop11_on() {
  lines().raise(kVop);
  lines().raise(port::vop_switch(kVop));
  for (int v = kVopRest; v <= kVopPin11; ++v) set_vop(v);
}

void P24Driver::vop11_off() {
  set_vop(kVopRest);
  delays().dly1m();
  delays().dly2m();
  lines().lower(port::vop_switch(kVop));
  lines().lower(kVop);
}

void P24Driver::power_off() {
  vop11_off();
  delays().waitms(20);
  supply_off();
}

int P24Driver::read_word() {
  const std::uint8_t e2 = lines().read_pins(std::uint8_t(port::latch::kTtl + 2));
  const std::uint8_t e3 = lines().read_pins(std::uint8_t(port::latch::kTtl + 3));
  const std::uint8_t e4 = lines().read_pins(std::uint8_t(port::latch::kTtl + 4));
  clock();
  int w = (e2 >> 7 & 1) << 9 | (e4 & 1) << 1 | (e4 >> 1 & 1);
  for (int b = 0; b < 7; ++b) w |= (e3 >> b & 1) << (8 - b);
  return w;
}

int P24Driver::idcheck() {
  const std::uint8_t init[] = {0x00, 0x80, 0x7F, 0x03};
  for (int g = 0; g < 4; ++g) lines().load(std::uint8_t(port::latch::kTtl + 1 + g), init[g]);
  pins().envcc_ramp();
  delays().waitms(200);
  lines().raise(kSdata);
  lines().raise(port::vop_switch(kSdata));
  for (int v = kVopRest; v <= kVopId; ++v) set_vop(v);
  delays().dly10m();
  id = read_word();
  set_vop(kVopRest);
  delays().dly1m();
  delays().dly2m();
  lines().lower(port::vop_switch(kSdata));
  lines().lower(kSdata);
  delays().dly10m();
  if (id != kP24Id) {
    refuse("Device error ");
    power_off();
    return 1;
  }
  vop11_on();
  delays().dly10m();
  return 3;
}

void P24Driver::vop_after_check() {
  set_vop(kVopOperation);
  delays().dly10m();
}

void P24Driver::open_row(int row) {
  mode(kAddress);
  address(row);
  mode(kData);
}

void P24Driver::program_row(int row, const std::vector<bool>& bits) {
  open_row(row);
  shift(bits);
  mode(kProgram);
  pulse(50);
}

std::array<int, 8> P24Driver::read_row(int row, bool arch) {
  open_row(row);
  if (arch) {
    for (int i = 0; i < kTerms; ++i) {
      lines().lower(kSdata);
      clock();
    }
    lines().lower(kSdata);
  } else {
    std::vector<bool> select(kTerms, false);
    for (int i = 7; i < kTerms; i += 8) select[std::size_t(i)] = true;
    shift(select);
  }
  mode(kRead);
  std::array<int, 8> words{};
  for (int& w : words) w = read_word();
  return words;
}

int P24Driver::progop() {
  if (idcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_after_check();
  mode(kIdle);
  pulse(100);
  delays().waitms(200);
  const auto from = [&](auto fuse_of) {
    std::vector<bool> bits(kTerms);
    for (int i = 0; i < kTerms; ++i) bits[std::size_t(i)] = fuse(fuse_of(kTerms - 1 - i));
    return bits;
  };
  for (int r = 0; r < g.term_len; ++r) program_row(r, from([&](int t) { return t * g.term_len + r; }));
  program_row(kP24UesRow, from([&](int b) { return g.ues_base() + b; }));
  program_row(kP24PtdRow, from([&](int b) { return g.ptd_base() + b; }));
  for (int r = kP24ArchRow; r < kP24ArchRow + 4; ++r) {
    std::vector<bool> bits(kTerms, true);
    for (int a = 9, i = 0; a >= 0; --a, i += 8) {
      const int s = r - kP24ArchRow;
      const int n = s == 0 ? a : s == 1 ? 10 + a : s == 2 ? 20 : 21;
      bits[std::size_t(i)] = fuse(g.arch_base() + n);
    }
    program_row(r, bits);
  }
  power_off();
  return 0;
}

int P24Driver::readop() {
  if (idcheck() == 1) return 1;
  const Geometry& g = geometry();
  vop_after_check();
  for (int r = 0; r < g.term_len; ++r) {
    const std::array<int, 8> w = read_row(r, false);
    for (int i = 0; i < kWords; ++i)
      for (int j = 0; j < 10; ++j) store(r + (i + 8 * j) * g.term_len, w[std::size_t(i)] >> j & 1);
  }
  for (const auto& [row, base] : {std::pair{kP24UesRow, g.ues_base()}, std::pair{kP24PtdRow, g.ptd_base()}}) {
    const std::array<int, 8> w = read_row(row, false);
    for (int i = 0; i < kWords; ++i)
      for (int j = 0; j < 10; ++j) store(base + 8 * j + i, w[std::size_t(i)] >> j & 1);
  }
  for (int s = 0; s < 4; ++s) {
    const int last = read_row(kP24ArchRow + s, true)[kWords - 1];
    if (s < 2) {
      for (int i = 0; i < 10; ++i) store(g.arch_base() + 10 * s + i, last >> i & 1);
    } else {
      store(g.arch_base() + 18 + s, last & 1);
    }
  }
  power_off();
  return 0;
}

int P24Driver::secureop() {
  if (idcheck() == 1) return 1;
  vop_after_check();
  std::vector<bool> bits(kTerms, true);
  bits[72] = false;
  program_row(kP24SecurityRow, bits);
  power_off();
  return 0;
}

int P24Driver::eraseop() {
  if (idcheck() == 1) return 1;
  vop_after_check();
  mode(kIdle);
  pulse(100);
  power_off();
  return 0;
}

}  // namespace gal26cv12
