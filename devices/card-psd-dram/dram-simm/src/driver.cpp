#include "dram_simm/driver.hpp"

#include <bit>

namespace dram_simm {
namespace {

constexpr std::uint8_t E0 = 0xE0, E1 = 0xE1, E2 = 0xE2, E3 = 0xE3, E4 = 0xE4;
constexpr std::uint8_t kVhhLevel = 0xE6, kVccLevel = 0xE7, kVopEnable33 = 0xEC, kVccEnable0 = 0xED,
                       kVccEnable1 = 0xEE, kVhhEnable17 = 0xF2, kF5 = 0xF5;

// RM1A E2h bits.
constexpr std::uint8_t kRas = 0x01, kWe = 0x02, kCas = 0x04, kParityCas = 0x10;

int parity_or_data(std::uint8_t d, std::uint8_t p, std::uint8_t expected, bool parity) {
  if (parity && ((p ^ expected) & 0x01)) return 9;
  return data_bit_number(d, expected);
}

}  // namespace

int data_bit_number(std::uint8_t read, std::uint8_t expected) {
  const std::uint8_t diff = read ^ expected;
  return diff ? std::bit_width(unsigned(diff)) : 0;
}

void ModuleDriver::pulse(std::uint8_t code, std::uint8_t bit) {
  put_shadow(code, 0xFF, bit);
  put_shadow(code, std::uint8_t(~bit), 0);
}

void ModuleDriver::address(std::uint16_t a) {
  put(E0, std::uint8_t(a));
  put(E1, std::uint8_t(a >> 8));
}

// --- power and pins

void ModuleDriver::module_power_on(const LoadedType& type) {
  begin();
  if (type.rm1b()) {
    put(kVopEnable33, 0x01);
    put_shadow(kVccEnable1, 0xFF, 0x3C);
  } else {
    put(kVccEnable0, 0x06);
  }
  put(kVccLevel, 0x8C);
  port_.delays.waitms(1);
  put(kF5, 0x00);
  port_.delays.waitms(500);
  if (type.rm1b()) rm1b_init();
}

// E2h bit 3 is not a module line: it is read as high.
int ModuleDriver::module_pins_check() {
  begin();
  for (std::uint8_t code = E0; code <= E4; ++code) {
    std::uint8_t v = get(code);
    if (code == E2) v |= 0x08;
    if (v != 0xFF) return 1;
  }
  return 0;
}

// Address lines low, strobes, data and parity released high.
void ModuleDriver::rm1a_idle(const LoadedType& type) {
  if (type.rm1b()) return;
  begin();
  constexpr std::uint8_t idle[5] = {0x00, 0x00, 0xFF, 0xFF, 0xFF};
  for (std::uint8_t g = 0; g < 5; ++g) put_shadow(std::uint8_t(E0 + g), 0, idle[g]);
}

void ModuleDriver::pin17_vhh_pulse() {
  begin();
  put(kVhhLevel, 0x5F);
  put_shadow(E2, 0xFF, 0x01);
  put_shadow(kVhhEnable17, 0xFF, 0x01);
  put_shadow(kVhhEnable17, 0xFE, 0x00);
  put_shadow(E2, 0xFE, 0x00);
}

// --- RM1A

int ModuleDriver::rm1a_row_x8(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  for (std::uint16_t c = 0; c < n; ++c) {
    // Write cycle: RAS and WE low, CAS strobed; E2h bit 3 stays high.
    address(r);
    std::uint8_t w = shadow(E2) & std::uint8_t(~(kRas | kWe));
    put(E2, w);
    address(c);
    put(E3, P[c]);
    put(E2, w & std::uint8_t(~kCas));
    put(E2, w);
    put(E2, w |= kRas | kWe);
    // Read cycle.
    address(r);
    put(E2, w &= std::uint8_t(~kRas));
    address(c);
    put(E2, w & std::uint8_t(~kCas));
    put(E3, 0xFF);
    const std::uint8_t d = get(E3);
    put(E2, w);
    put(E2, w | kRas);
    if (int bad = data_bit_number(d, P[c])) return bad;
  }
  return 0;
}

int ModuleDriver::rm1a_row_x9(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  constexpr std::uint8_t kBothCas = kCas | kParityCas;
  for (std::uint16_t c = 0; c < n; ++c) {
    // Write cycle: RAS, WE and E2h bit 3 low; both CAS strobed.
    address(r);
    std::uint8_t w = shadow(E2) & 0xF4;
    put(E2, w);
    address(c);
    put(E3, P[c]);
    put(E4, P[c] & 0x03);
    put(E2, w & std::uint8_t(~kBothCas));
    put(E2, w);
    put(E2, w |= kRas | kWe);
    // Read cycle.
    address(r);
    put(E2, w &= std::uint8_t(~kRas));
    address(c);
    put(E2, w & std::uint8_t(~kBothCas));
    put(E3, 0xFF);
    const std::uint8_t d = get(E3);
    put(E4, 0x03);
    const std::uint8_t p = get(E4);
    put(E2, w);
    put(E2, w | kRas);
    if (int bad = parity_or_data(d, p, P[c], true)) return bad;
  }
  return 0;
}

// Row 0, all columns written first, then read back without releasing the data lines.
int ModuleDriver::rm1a_pin(bool parity, std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  const std::uint8_t strobe = parity ? kCas | kParityCas : kCas;
  for (std::uint16_t c = 0; c < n; ++c) {
    address(0);
    const std::uint8_t w = shadow(E2) & 0xF4;
    put(E2, w);
    address(c);
    put(E3, P[c]);
    if (parity) put(E4, P[c] & 0x03);
    put(E2, w & std::uint8_t(~strobe));
    put(E2, w);
    put(E2, w | kRas | kWe);
  }
  for (std::uint16_t c = 0; c < n; ++c) {
    address(0);
    const std::uint8_t w = shadow(E2) & 0xF6;
    put(E2, w);
    address(c);
    put(E2, w & std::uint8_t(~strobe));
    const std::uint8_t d = get(E3);
    const std::uint8_t p = parity ? get(E4) : 0;
    put(E2, w);
    put(E2, w | kRas);
    if (int bad = parity_or_data(d, p, P[c], parity)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1a_pin_x8(std::uint16_t n, std::span<const std::uint8_t> P) { return rm1a_pin(false, n, P); }
int ModuleDriver::rm1a_pin_x9(std::uint16_t n, std::span<const std::uint8_t> P) { return rm1a_pin(true, n, P); }

// --- RM1B

void ModuleDriver::latch_e2_b0_pulse() {
  begin();
  pulse(E2, 0x01);
}
void ModuleDriver::latch_e2_b1_pulse() {
  begin();
  pulse(E2, 0x02);
}
void ModuleDriver::latch_e1_b7_pulse() {
  begin();
  pulse(E1, 0x80);
}

void ModuleDriver::rm1b_init() {
  begin();
  put_shadow(E0, 0xDF, 0x00);
  std::uint8_t w = shadow(E1) & 0xFD;
  put(E1, w);
  put(E1, w &= 0xFB);
  put(E1, w |= 0x04);
  put(E1, w &= 0xFB);
  put(E1, w |= 0x06);
  put_shadow(E0, 0xFF, 0x20);
}

ModuleDriver::Word ModuleDriver::read_word(std::uint8_t group1, std::uint8_t group2) {
  Word word{};
  const std::uint8_t select[2] = {group1, group2};
  for (int g = 0; g < 2; ++g) {
    put(E0, select[g]);
    put(E4, 0xFF);
    word.h[g] = get(E4);
    put(E3, 0xFF);
    word.l[g] = get(E3);
  }
  put(E0, 0xFF);
  return word;
}

int ModuleDriver::compare_word(const Word& w, std::uint16_t k, std::span<const std::uint8_t> P) {
  struct Check {
    std::uint8_t read;
    std::uint8_t expected;
    int s, g;
  };
  const std::uint8_t low = P[2u * k], high = P[2u * k + 1];
  const Check checks[4] = {{w.h[1], high, 1, 2}, {w.l[1], low, 0, 2}, {w.h[0], high, 1, 1}, {w.l[0], low, 0, 1}};
  for (const Check& c : checks) {
    if (c.read == c.expected) continue;
    bad_byte = c.read;
    bad_offset = std::uint16_t(2 * k);
    return c.s << 8 | c.g;
  }
  return 0;
}

void ModuleDriver::rm1b_write_columns(std::uint8_t w, std::uint16_t n, std::span<const std::uint8_t> P) {
  for (std::uint16_t k = 0; k < n; ++k) {
    put(E3, P[2u * k]);
    put(E4, P[2u * k + 1]);
    put(E1, w &= 0xFD);
    put(E1, w |= 0x02);
    put(E1, w |= 0x40);
    put(E1, w &= 0xBF);
  }
}

int ModuleDriver::rm1b_row_1bank(std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  return row_1bank(n, P);
}

int ModuleDriver::row_1bank(std::uint16_t n, std::span<const std::uint8_t> P) {
  pulse(E2, 0x02);
  std::uint8_t w = (shadow(E1) & 0xDF) | 0x10;
  put(E1, w);
  put(E1, w &= 0xF3);
  put(E1, w = (w | 0x20) & 0xEF);
  rm1b_write_columns(w, n, P);

  pulse(E2, 0x02);
  w = (shadow(E1) & 0xDF) | 0x10;
  put(E1, w);
  put(E1, w &= 0xFB);
  put(E1, w = (w | 0x20) & 0xEF);
  for (std::uint16_t k = 0; k < n; ++k) {
    put(E1, w &= 0xFD);
    const Word word = read_word(0xFD, 0xFB);
    put(E1, w |= 0x03);
    put(E1, w |= 0x40);
    put(E1, w &= 0xBF);
    if (int bad = compare_word(word, k, P)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1b_row_2bank(std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  // Both banks written at once.
  pulse(E2, 0x02);
  std::uint8_t w = (shadow(E1) & 0xDF) | 0x10;
  put(E1, w);
  put(E1, w &= 0xF3);
  put_shadow(E0, 0xDF, 0x00);
  put(E1, w = (w | 0x20) & 0xEF);
  rm1b_write_columns(w, n, P);

  pulse(E2, 0x02);
  for (std::uint16_t k = 0; k < n; ++k) {
    put_shadow(E0, 0xFF, 0x20);
    // Bank 1.
    w = (shadow(E1) & 0xDF) | 0x10;
    put(E1, w);
    put(E1, w &= 0xFB);
    put(E1, w = (w | 0x20) & 0xEF);
    put(E1, w &= 0xFD);
    const Word bank1 = read_word(0xFD, 0xFB);
    put(E1, w |= 0x03);
    if (int bad = compare_word(bank1, k, P)) return bad;
    // Bank 2.
    w = (shadow(E1) & 0xDF) | 0x10;
    put(E1, w);
    put_shadow(E0, 0xDF, 0x00);
    put(E1, w = (w | 0x20) & 0xEF);
    put(E1, w &= 0xFD);
    const Word bank2 = read_word(0xDD, 0xBB);
    put(E1, w |= 0x03);
    put(E1, w |= 0x40);
    put(E1, w &= 0xBF);
    if (int bad = compare_word(bank2, k, P)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1b_pin(std::uint16_t n, std::span<const std::uint8_t> P) {
  begin();
  pulse(E2, 0x01);
  return row_1bank(n, P);
}

}  // namespace dram_simm
