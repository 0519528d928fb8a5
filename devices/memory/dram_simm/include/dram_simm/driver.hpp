#pragma once
// The module driver: powers a DRAM module in its adaptor, checks its pins, and writes
// and reads back one row at a time. RM1A (30-pin): the program addresses rows and
// columns on E0h/E1h and strobes RAS, WE, CAS and parity CAS on E2h, data on E3h and the
// parity bit on E4h bit 0. RM1B (72-pin): the adaptor counts rows and columns itself;
// E1h carries its strobes, E0h selects the read group and the second bank, E3h/E4h are
// the low and high byte of a 16-bit data word.
//
// The routines are byte sequences on the latches, written back to back without delays: a
// latch is selected once for consecutive transfers to it, and a value is written to the
// latch without going through its shadow unless the sequence names the shadow. Each
// routine hands its sequence to the bus in runs (port::LatchRun); a read-back is
// compared once its run is made, before any transfer that follows the comparison.

#include <cstdint>
#include <span>

#include "dram_simm/module_types.hpp"
#include "port/latch_run.hpp"
#include "port/port.hpp"

namespace dram_simm {

// Results: 0 pass. RM1A: 1 to 8 the data bit (1 + the highest differing bit), 9 the
// parity bit. RM1B: (s << 8) | g, s the byte (0 low, 1 high), g the read group (1, 2).
class ModuleDriver {
 public:
  explicit ModuleDriver(port::Port& port) : port_(port) {}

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
  using Run = port::LatchRun;
  // A routine's transfer sequence: it starts by selecting its first latch, and what it
  // queued is made by the time the routine returns.
  Run begin() { return Run(port_.io, queue_); }
  // The helpers below are inlined into their routine, so its run stays in registers.
  [[gnu::always_inline]] static void pulse(Run& run, std::uint8_t code, std::uint8_t bit);
  [[gnu::always_inline]] static void address(Run& run, std::uint16_t a);

  struct Word {
    std::uint8_t h[2], l[2];
  };
  // Both read groups' bytes, into `word` once the run is made.
  [[gnu::always_inline]] static void read_word(Run& run, std::uint8_t group1, std::uint8_t group2, Word& word);
  // A read cycle from E1h's working byte w: CAS low, both groups' bytes, CAS high, and the
  // next column when asked; the run made, the word returned.
  [[gnu::always_inline]] static Word read_cycle(Run& run, std::uint8_t& w, std::uint8_t group1, std::uint8_t group2,
                                                bool next_column);
  // 0 when both groups read the pattern's word k, else the failure, reported.
  int compare_word(const Word& w, std::uint16_t k, std::span<const std::uint8_t> P);
  int word_failure(const Word& w, std::uint16_t k, std::uint8_t low, std::uint8_t high);
  // The column writes of both RM1B write passes, E1h from the working byte w.
  [[gnu::always_inline]] static void rm1b_write_columns(Run& run, std::uint8_t w, std::uint16_t n, std::span<const std::uint8_t> P);
  [[gnu::always_inline]] int row_1bank(Run& run, std::uint16_t n, std::span<const std::uint8_t> P);
  // An RM1A write cycle at row r, column c: E2h's working byte from its shadow AND keep,
  // the byte (and with parity its bits 0-1 on E4h) strobed in, RAS and WE written back
  // high; that last byte returned.
  [[gnu::always_inline]] static std::uint8_t rm1a_write(Run& run, std::uint16_t r, std::uint16_t c, std::uint8_t keep,
                                                        std::uint8_t strobe, std::uint8_t value, bool parity);
  int rm1a_row(bool parity, std::uint16_t r, std::uint16_t n, std::span<const std::uint8_t> P);
  int rm1a_pin(bool parity, std::uint16_t n, std::span<const std::uint8_t> P);

  port::Port& port_;
  Run::Queue queue_;
};

// 1 + the highest bit in which the two bytes differ; 0 when they are equal.
int data_bit_number(std::uint8_t read, std::uint8_t expected);

}  // namespace dram_simm
