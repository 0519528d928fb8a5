#pragma once
// A bit-banged serial frame on three socket lines of one wiring group: a clock, a data
// output (taken low for a 1 where the adaptor inverts it) and a data input the part
// drives, read back through the latch's read index. Fields go least significant bit
// first. Every level moves through the pin toolkit.

#include <cstdint>
#include <optional>

#include "port/latch_lines.hpp"
#include "port/port.hpp"

namespace serial_frame {

struct Wiring {
  port::LatchLine clock;
  port::LatchLine data_out;
  bool data_out_low_is_one = false;
  port::LatchLine data_in;       // the read index of its latch and its bit
  bool clock_idle_high = false;  // a clock pulse goes from idle to active and back
};

class Frame {
 public:
  Frame(port::Port& port, const Wiring& wiring) : port_(port), wiring_(wiring) {}

  void clock_active(bool active) { port_.lines.drive(wiring_.clock, active != wiring_.clock_idle_high); }
  // One pulse: active, then idle.
  void clock() {
    clock_active(true);
    clock_active(false);
  }
  void clocks(int n) {
    for (int i = 0; i < n; ++i) clock();
  }
  void data(bool one) { port_.lines.drive(wiring_.data_out, one != wiring_.data_out_low_is_one); }
  bool sample() { return port_.lines.read(wiring_.data_in); }

  // `bits` bits of the value, each on the data line before its clock, then zeros up to
  // `width` clocks.
  void shift_out(std::uint32_t value, int bits, int width);
  // `width` clocks, the data input sampled after each of the first `bits`.
  std::uint32_t shift_in(int bits, int width);
  // Each bit changes the data line while the clock is active and is sampled back after
  // the clock went idle (the part answers bit for bit); `hold` waits after each clock
  // edge. Then `trailing` clocks without a data change.
  std::uint32_t exchange(std::uint32_t value, int bits, int trailing, std::optional<port::DelayId> hold = {});

 private:
  port::Port& port_;
  Wiring wiring_;
};

}  // namespace serial_frame
