#pragma once
// The 16-bit parallel word bus of the PIC17 parts in their programming mode: the
// programmer puts an address or a word on sixteen socket pins, steps the part with a
// clock line, applies the programming pulse with a second line and reads words back
// over the same pins (FFFFh written first to release them). The adaptors differ in where
// the sixteen bits and the two lines sit; that is one BusLines row each.

#include <cstdint>
#include <functional>
#include <vector>

#include "port/latch_lines.hpp"
#include "port/port.hpp"

namespace pic17 {

struct BusLines {
  port::LineBus bus;                // bit i of a word on bus.lines[i]
  std::vector<std::uint8_t> reads;  // the TTL latches read back, in this order
  port::LatchLine clock;            // steps the part (17C4x pin 28, 17C75x line A)
  port::LatchLine pulse;            // the programming pulse (17C4x pin 29, 17C75x line B)
};

inline constexpr std::uint16_t kReleased = 0xFFFF;
inline constexpr int kTries = 25;

// What a program-word loop did: the try that read back, 0 after the last one failed.
struct WordResult {
  bool programmed = false;
  int tries = 0;
};

class WordBus {
 public:
  WordBus(port::Port& port, BusLines lines) : port_(port), lines_(std::move(lines)) {}

  void put(std::uint16_t word) { port_.lines.put(lines_.bus, word); }
  // The sixteen pins as the programmer reads them back.
  std::uint16_t read();
  void clock(bool high) { port_.lines.drive(lines_.clock, high); }
  void pulse(bool high) { port_.lines.drive(lines_.pulse, high); }
  // Clock high, `high_us`, clock low (0: no wait between).
  void clock_pulse(int high_us = 0);
  void wait_us(int us);

  // Up to kTries of `attempt` (it returns the word read back) until it equals `word`,
  // then `overprogram` with the try that succeeded.
  WordResult program_word(std::uint16_t word, const std::function<std::uint16_t()>& attempt,
                          const std::function<void(int tries)>& overprogram);

 private:
  port::Port& port_;
  BusLines lines_;
};

}  // namespace pic17
