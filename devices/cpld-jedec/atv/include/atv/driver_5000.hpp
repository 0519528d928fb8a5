#pragma once
// The ATV 5000 programming algorithms over its two-sided socket lines: a word selected
// by position (E0) and group code (E4), its data on E1 and E3, pulsed by its side's
// program strobe under VHH on pin 19 until it reads back (124 pulses), read inverted on
// the side's read strobe; program, read, verify and blank check over the bit buffer of
// either layout; the security fuse and the security bit. The block layout's last four
// fuses take part like all others.

#include <cstdint>
#include <functional>
#include <span>

#include "atv/layout_5000.hpp"
#include "port/port.hpp"

namespace atv {

struct SecuritySelect {
  std::uint8_t e0, e4;
};

class Atv5000Driver {
 public:
  Atv5000Driver(port::Port& port, bool fixed) : port_(port), fixed_(fixed) {}
  void select(bool fixed) { fixed_ = fixed; }
  const Layout5000& layout() const { return layout_5000(fixed_); }

  // 0 done; else 1 + the lowest bit in which the word and its last read-back differ.
  int prog_word(std::uint16_t word, int side, bool without_bit6 = false);
  std::uint16_t read_word(int side);

  int progop(std::span<const std::uint8_t> bits);
  int readop(std::span<std::uint8_t> bits);
  int verifyop(std::span<const std::uint8_t> bits, std::span<std::uint8_t> read);
  int blankop(std::span<std::uint8_t> read);
  int security_fuse();
  // The security bit: the blow reports its read-back; both address the type's cell.
  int security_bit_blow();
  bool security_bit_read();

  std::uint32_t error_address = 0;
  // Polled after each programmed word: true ends programming (ESC).
  std::function<bool()> abort;
  std::uint64_t pulse_units = 0;  // 0.1 ms strobe units, for the benchmarks

 private:
  void power_up();
  void power_down();
  void select_word(std::uint8_t e0, std::uint8_t e4);
  void put_data(std::uint16_t word);
  void strobe(int side, int units);
  SecuritySelect security_select() const;
  int compare(std::span<const std::uint8_t> expected, std::span<const std::uint8_t> read, bool blank);

  port::Port& port_;
  bool fixed_;
};

}  // namespace atv
