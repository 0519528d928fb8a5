#pragma once
// A part whose data travels through a serial register: a data-in line, a clock, a
// data-out line and strobes that commit the register into the part's cells or load it
// from them, all as latch lines. A family gives its lines, clock polarity and bit order;
// the engine shifts bits, values and whole rows through them.

#include <cstdint>
#include <functional>

#include "port/latch_lines.hpp"

namespace cpld_shift {

// A line and the level at which it acts.
struct Strobe {
  port::LatchLine line;
  bool active_high = true;
};

struct ChainLines {
  port::LatchLine data_in, clock, data_out;
  bool clock_active_high = true;  // one clock: the active level, then back
  // Data out's latch bit driven high before each read: parts that only pull it low.
  bool raise_data_out = false;
};

enum class BitOrder : std::uint8_t { LsbFirst, MsbFirst };

class ShiftChain {
 public:
  ShiftChain(port::LatchLines& lines, ChainLines map) : lines_(lines), map_(map) {}

  const ChainLines& map() const { return map_; }
  void remap(ChainLines map) { map_ = map; }

  void clock() { lines_.pulse(map_.clock, map_.clock_active_high); }
  // The clock line held at a level (parts clocked by single edges).
  void clock_level(bool high) { lines_.drive(map_.clock, high); }
  void data(bool level) { lines_.drive(map_.data_in, level); }
  // The data line at the bit, then a clock.
  void shift(bool bit) {
    data(bit);
    clock();
  }
  // Data out as the programmer reads it, no clock.
  bool sample();
  // A sample, then a clock.
  bool read() {
    const bool bit = sample();
    clock();
    return bit;
  }
  // Clocks with the data line as it stands.
  void clocks(int count);
  // The data line at a level for `count` clocks.
  void fill(bool level, int count);

  // Bits bit(0) .. bit(count - 1) in that order.
  void shift_bits(int count, const std::function<bool(int)>& bit);
  // `count` reads, store(i, bit) for the i-th.
  void read_bits(int count, const std::function<void(int, bool)>& store);
  void shift_value(std::uint64_t value, int count, BitOrder order);
  std::uint64_t read_value(int count, BitOrder order);

  // The strobe at its active level, the wait, then back.
  void strobe(const Strobe& s, const std::function<void()>& wait);
  void level(const Strobe& s, bool active) { lines_.drive(s.line, s.active_high == active); }

  port::LatchLines& lines() { return lines_; }

 private:
  static int position(int i, int count, BitOrder order) { return order == BitOrder::LsbFirst ? i : count - 1 - i; }

  port::LatchLines& lines_;
  ChainLines map_;
};

}  // namespace cpld_shift
