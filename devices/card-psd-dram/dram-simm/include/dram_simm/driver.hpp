#pragma once
// The module driver: powers a DRAM module in its adaptor, checks its pins, and writes
// and reads back one row at a time. RM1A (30-pin): the program addresses rows and
// columns on E0h/E1h and strobes RAS, WE, CAS and parity CAS on E2h, data on E3h and the
// parity bit on E4h bit 0. RM1B (72-pin): the adaptor counts rows and columns itself;
// E1h carries its strobes, E0h selects the read group and the second bank, E3h/E4h are
// the low and high byte of a 16-bit data word.
//
// The routines are byte sequences on the latches (port::LatchSequence), written back to
// back without delays: a latch is selected once for consecutive transfers to it, and a
// value is written to the latch without going through its shadow unless the sequence
// names the shadow.

#include <cstdint>
#include <span>

#include "dram_simm/module_types.hpp"
#include "port/latch_lines.hpp"
#include "port/port.hpp"

namespace dram_simm {

// Results: 0 pass. RM1A: 1 to 8 the data bit (1 + the highest differing bit), 9 the
// parity bit. RM1B: (s << 8) | g, s the byte (0 low, 1 high), g the read group (1, 2).
class ModuleDriver {
 public:
  explicit ModuleDriver(port::Port& port) : port_(port), seq_(port.io) {}

  void module_power_on(const LoadedType& type);
  int module_pins_check();
  void rm1a_idle(const LoadedType& type);
  void pin17_vhh_pulse();

  int rm1a_row_x8(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1a_row_x9(std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1a_pin_x8(std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1a_pin_x9(std::uint16_t n, std::span<const std::uint8_t> P);

  int rm1b_row_1bank(std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1b_row_2bank(std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1b_pin(std::uint16_t n, std::span<const std::uint8_t> P);
  void rm1b_init();

  // RM1B counters: E2h bit 0 (row counter to row 0), E2h bit 1 (column count restarts),
  // E1h bit 7 (next row). A pulse is the bit set and cleared in the shadow, each written.
  void latch_e2_b0_pulse();
  void latch_e2_b1_pulse();
  void latch_e1_b7_pulse();

  // Set by a failing RM1B read-back: the word's offset in the pattern and the byte read.
  std::uint16_t bad_offset = 0;
  std::uint8_t bad_byte = 0;

 private:
  // A transfer sequence starts by selecting its first latch.
  void begin() { seq_.start(); }
  void put(std::uint8_t code, std::uint8_t value) { seq_.out(code, value); }
  std::uint8_t get(std::uint8_t code) { return seq_.in(code); }
  // The shadow changed, then the latch written from it.
  void put_shadow(std::uint8_t code, std::uint8_t keep, std::uint8_t set) { seq_.out_shadow(code, keep, set); }
  std::uint8_t shadow(std::uint8_t code) const { return seq_.shadow(code); }
  void pulse(std::uint8_t code, std::uint8_t bit);
  void address(std::uint16_t a);

  struct Word {
    std::uint8_t h[2], l[2];
  };
  Word read_word(std::uint8_t group1, std::uint8_t group2);
  int compare_word(const Word& w, std::uint16_t k, std::span<const std::uint8_t> P);
  // The column writes of both RM1B write passes, E1h from the working byte w.
  void rm1b_write_columns(std::uint8_t w, std::uint16_t n, std::span<const std::uint8_t> P);
  int row_1bank(std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1a_pin(bool parity, std::uint16_t n, std::span<const std::uint8_t> P);

  port::Port& port_;
  port::LatchSequence seq_;
};

// 1 + the highest bit in which the two bytes differ; 0 when they are equal.
int data_bit_number(std::uint8_t read, std::uint8_t expected);

}  // namespace dram_simm
