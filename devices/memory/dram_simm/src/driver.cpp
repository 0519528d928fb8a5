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

inline void ModuleDriver::pulse(Run& run, std::uint8_t code, std::uint8_t bit) {
  run.out_shadow(code, 0xFF, bit);
  run.out_shadow(code, std::uint8_t(~bit), 0);
}

inline void ModuleDriver::address(Run& run, std::uint16_t a) {
  run.out(E0, std::uint8_t(a));
  run.out(E1, std::uint8_t(a >> 8));
}

// --- power and pins

void ModuleDriver::module_power_on(const LoadedType& type) {
  {
    Run run = begin();
    if (type.rm1b()) {
      run.out(kVopEnable33, 0x01);
      run.out_shadow(kVccEnable1, 0xFF, 0x3C);
    } else {
      run.out(kVccEnable0, 0x06);
    }
    run.out(kVccLevel, 0x8C);
    run.make();
    port_.delays.waitms(1);
    run.out(kF5, 0x00);
  }
  port_.delays.waitms(500);
  if (type.rm1b()) rm1b_init();
}

// E2h bit 3 is not a module line: it is read as high.
int ModuleDriver::module_pins_check() {
  Run run = begin();
  for (std::uint8_t code = E0; code <= E4; ++code) {
    std::uint8_t v = run.in(code);
    if (code == E2) v |= 0x08;
    if (v != 0xFF) return 1;
  }
  return 0;
}

// Address lines low, strobes, data and parity released high.
void ModuleDriver::rm1a_idle(const LoadedType& type) {
  if (type.rm1b()) return;
  Run run = begin();
  constexpr std::uint8_t idle[5] = {0x00, 0x00, 0xFF, 0xFF, 0xFF};
  for (std::uint8_t g = 0; g < 5; ++g) run.out_shadow(std::uint8_t(E0 + g), 0, idle[g]);
}

void ModuleDriver::pin17_vhh_pulse() {
  Run run = begin();
  run.out(kVhhLevel, 0x5F);
  run.out_shadow(E2, 0xFF, 0x01);
  run.out_shadow(kVhhEnable17, 0xFF, 0x01);
  run.out_shadow(kVhhEnable17, 0xFE, 0x00);
  run.out_shadow(E2, 0xFE, 0x00);
}

// --- RM1A

inline std::uint8_t ModuleDriver::rm1a_write(Run& run, std::uint16_t r, std::uint16_t c, std::uint8_t keep,
                                             std::uint8_t strobe, std::uint8_t value, bool parity) {
  address(run, r);
  std::uint8_t w = run.shadow(E2) & keep;
  run.out(E2, w);
  address(run, c);
  run.out(E3, value);
  if (parity) run.out(E4, value & 0x03);
  run.out(E2, w & std::uint8_t(~strobe));
  run.out(E2, w);
  run.out(E2, w |= kRas | kWe);
  return w;
}

// E2h bit 3 stays high in the x8 routine and goes low with RAS and WE in the x9 one,
// which strobes both CAS lines and carries the parity bit on E4h.
int ModuleDriver::rm1a_row(bool parity, std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P) {
  Run run = begin();
  const std::uint8_t keep = parity ? 0xF4 : std::uint8_t(~(kRas | kWe));
  const std::uint8_t strobe = parity ? kCas | kParityCas : kCas;
  for (std::uint16_t c = 0; c < n; ++c) {
    std::uint8_t w = rm1a_write(run, r, c, keep, strobe, P[c], parity);
    // Read cycle.
    address(run, r);
    run.out(E2, w &= std::uint8_t(~kRas));
    address(run, c);
    run.out(E2, w & std::uint8_t(~strobe));
    run.out(E3, 0xFF);
    const std::uint8_t d = run.in(E3);
    std::uint8_t p = 0;
    if (parity) {
      run.out(E4, 0x03);
      p = run.in(E4);
    }
    run.out(E2, w);
    run.out(E2, w | kRas);
    if (int bad = parity_or_data(d, p, P[c], parity)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1a_row_x8(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P) {
  return rm1a_row(false, r, n, P);
}
int ModuleDriver::rm1a_row_x9(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P) {
  return rm1a_row(true, r, n, P);
}

// Row 0, all columns written first, then read back without releasing the data lines.
int ModuleDriver::rm1a_pin(bool parity, std::uint16_t n, std::span<const std::uint8_t> P) {
  Run run = begin();
  const std::uint8_t strobe = parity ? kCas | kParityCas : kCas;
  for (std::uint16_t c = 0; c < n; ++c) rm1a_write(run, 0, c, 0xF4, strobe, P[c], parity);
  for (std::uint16_t c = 0; c < n; ++c) {
    address(run, 0);
    const std::uint8_t w = run.shadow(E2) & 0xF6;
    run.out(E2, w);
    address(run, c);
    run.out(E2, w & std::uint8_t(~strobe));
    const std::uint8_t d = run.in(E3);
    const std::uint8_t p = parity ? run.in(E4) : 0;
    run.out(E2, w);
    run.out(E2, w | kRas);
    if (int bad = parity_or_data(d, p, P[c], parity)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1a_pin_x8(std::uint16_t n, std::span<const std::uint8_t> P) { return rm1a_pin(false, n, P); }
int ModuleDriver::rm1a_pin_x9(std::uint16_t n, std::span<const std::uint8_t> P) { return rm1a_pin(true, n, P); }

// --- RM1B

void ModuleDriver::latch_e2_b0_pulse() {
  Run run = begin();
  pulse(run, E2, 0x01);
}
void ModuleDriver::latch_e2_b1_pulse() {
  Run run = begin();
  pulse(run, E2, 0x02);
}
void ModuleDriver::latch_e1_b7_pulse() {
  Run run = begin();
  pulse(run, E1, 0x80);
}

void ModuleDriver::rm1b_init() {
  Run run = begin();
  run.out_shadow(E0, 0xDF, 0x00);
  std::uint8_t w = run.shadow(E1) & 0xFD;
  run.out(E1, w);
  run.out(E1, w &= 0xFB);
  run.out(E1, w |= 0x04);
  run.out(E1, w &= 0xFB);
  run.out(E1, w |= 0x06);
  run.out_shadow(E0, 0xFF, 0x20);
}

inline void ModuleDriver::read_word(Run& run, std::uint8_t group1, std::uint8_t group2, Word& word) {
  const std::uint8_t select[2] = {group1, group2};
  for (int g = 0; g < 2; ++g) {
    run.out(E0, select[g]);
    run.out(E4, 0xFF);
    run.in(E4, word.h[g]);
    run.out(E3, 0xFF);
    run.in(E3, word.l[g]);
  }
  run.out(E0, 0xFF);
}

inline ModuleDriver::Word ModuleDriver::read_cycle(Run& run, std::uint8_t& w, std::uint8_t group1,
                                                   std::uint8_t group2, bool next_column) {
  run.out(E1, w &= 0xFD);
  Word word{};
  read_word(run, group1, group2, word);
  run.out(E1, w |= 0x03);
  if (next_column) {
    run.out(E1, w |= 0x40);
    run.out(E1, w &= 0xBF);
  }
  run.make();
  return word;
}

inline int ModuleDriver::compare_word(const Word& w, std::uint16_t k, std::span<const std::uint8_t> P) {
  const std::uint8_t low = P[2u * k], high = P[2u * k + 1];
  if (w.h[0] == high && w.h[1] == high && w.l[0] == low && w.l[1] == low) return 0;
  return word_failure(w, k, low, high);
}

int ModuleDriver::word_failure(const Word& w, std::uint16_t k, std::uint8_t low, std::uint8_t high) {
  struct Check {
    std::uint8_t read;
    std::uint8_t expected;
    int s, g;
  };
  const Check checks[4] = {{w.h[1], high, 1, 2}, {w.l[1], low, 0, 2}, {w.h[0], high, 1, 1}, {w.l[0], low, 0, 1}};
  for (const Check& c : checks) {
    if (c.read == c.expected) continue;
    bad_byte = c.read;
    bad_offset = std::uint16_t(2 * k);
    return c.s << 8 | c.g;
  }
  return 0;
}

inline void ModuleDriver::rm1b_write_columns(Run& run, std::uint8_t w, std::uint16_t n, std::span<const std::uint8_t> P) {
  for (std::uint16_t k = 0; k < n; ++k) {
    run.out(E3, P[2u * k]);
    run.out(E4, P[2u * k + 1]);
    run.out(E1, w &= 0xFD);
    run.out(E1, w |= 0x02);
    run.out(E1, w |= 0x40);
    run.out(E1, w &= 0xBF);
  }
}

int ModuleDriver::rm1b_row_1bank(std::uint16_t n, std::span<const std::uint8_t> P) {
  Run run = begin();
  return row_1bank(run, n, P);
}

inline int ModuleDriver::row_1bank(Run& run, std::uint16_t n, std::span<const std::uint8_t> P) {
  pulse(run, E2, 0x02);
  std::uint8_t w = (run.shadow(E1) & 0xDF) | 0x10;
  run.out(E1, w);
  run.out(E1, w &= 0xF3);
  run.out(E1, w = (w | 0x20) & 0xEF);
  rm1b_write_columns(run, w, n, P);

  pulse(run, E2, 0x02);
  w = (run.shadow(E1) & 0xDF) | 0x10;
  run.out(E1, w);
  run.out(E1, w &= 0xFB);
  run.out(E1, w = (w | 0x20) & 0xEF);
  run.make();  // each column's run then starts on an empty queue
  for (std::uint16_t k = 0; k < n; ++k) {
    if (int bad = compare_word(read_cycle(run, w, 0xFD, 0xFB, true), k, P)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1b_row_2bank(std::uint16_t n, std::span<const std::uint8_t> P) {
  Run run = begin();
  // Both banks written at once.
  pulse(run, E2, 0x02);
  std::uint8_t w = (run.shadow(E1) & 0xDF) | 0x10;
  run.out(E1, w);
  run.out(E1, w &= 0xF3);
  run.out_shadow(E0, 0xDF, 0x00);
  run.out(E1, w = (w | 0x20) & 0xEF);
  rm1b_write_columns(run, w, n, P);

  pulse(run, E2, 0x02);
  run.make();  // each column's run then starts on an empty queue
  for (std::uint16_t k = 0; k < n; ++k) {
    run.out_shadow(E0, 0xFF, 0x20);
    // Bank 1.
    w = (run.shadow(E1) & 0xDF) | 0x10;
    run.out(E1, w);
    run.out(E1, w &= 0xFB);
    run.out(E1, w = (w | 0x20) & 0xEF);
    if (int bad = compare_word(read_cycle(run, w, 0xFD, 0xFB, false), k, P)) return bad;
    // Bank 2.
    w = (run.shadow(E1) & 0xDF) | 0x10;
    run.out(E1, w);
    run.out_shadow(E0, 0xDF, 0x00);
    run.out(E1, w = (w | 0x20) & 0xEF);
    if (int bad = compare_word(read_cycle(run, w, 0xDD, 0xBB, true), k, P)) return bad;
  }
  return 0;
}

int ModuleDriver::rm1b_pin(std::uint16_t n, std::span<const std::uint8_t> P) {
  Run run = begin();
  pulse(run, E2, 0x01);
  return row_1bank(run, n, P);
}

}  // namespace dram_simm
