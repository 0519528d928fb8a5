#pragma once
// Socket pins as lines. A line is bits of one latch: bit b of TTL latch E0h + g is
// socket pin 8g + b + 1 at TTL level, and the same bit of Vop switch latch E8h + g (VHH
// switch F0h + g) puts that voltage on the same pin. A line set gives the TTL latches
// new levels at once, a bus carries a value on a list of lines, and an adaptor's map
// names the lines of its signals, one per socket where each socket has its own.
// Drivers move lines through LatchLines, which keeps the shadow rule: change the
// shadow, select the latch, load the whole shadow byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "port/latch_protocol.hpp"

namespace port {

struct LatchLine {
  std::uint8_t code = latch::kTtl;  // latch select code
  std::uint8_t mask = 0;            // the bits of the line
  friend constexpr bool operator==(const LatchLine&, const LatchLine&) = default;
};

// Bits `mask` of TTL latch E0h + group.
constexpr LatchLine ttl_line(int group, std::uint8_t mask) { return {std::uint8_t(latch::kTtl + group), mask}; }
// Socket pin n (1 to 40) at TTL level.
constexpr LatchLine ttl_pin(int n) { return ttl_line((n - 1) / 8, std::uint8_t(1u << ((n - 1) % 8))); }
// The Vop or VHH switch of the pins of a TTL line.
constexpr LatchLine vop_switch(LatchLine ttl) {
  return {std::uint8_t(latch::kVopEnable + (ttl.code - latch::kTtl)), ttl.mask};
}
constexpr LatchLine vhh_switch(LatchLine ttl) {
  return {std::uint8_t(latch::kVhhEnable + (ttl.code - latch::kTtl)), ttl.mask};
}

// New levels of the TTL latches E0h-E4h: each shadow ANDed with keep and ORed with set,
// then the latches whose bit is set in `writes` (bit g for E0h + g) written, E0h first.
struct LineSet {
  std::array<std::uint8_t, 5> keep{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::array<std::uint8_t, 5> set{};
  std::uint8_t writes = 0x0F;
  // The same lines taken low again: the bits this set raises cleared, the same latches written.
  LineSet lowered() const;
};

// A parallel bus: bit i of a value on lines[i]; once every line has its level the
// latches of `writes` are written in that order.
struct LineBus {
  std::vector<LatchLine> lines;
  std::vector<std::uint8_t> writes;  // latch select codes
};

// The line of each socket of a gang adaptor, socket 0 first.
template <std::size_t Sockets>
using SocketLines = std::array<LatchLine, Sockets>;

// A latch sequence of whole bytes, as a routine that writes values to latches directly
// does it: each value goes to its latch as it is, its shadow untouched unless the step
// names the shadow; a latch is selected once for consecutive transfers to it. Inline:
// a DRAM module pass makes hundreds of millions of these transfers.
class LatchSequence {
 public:
  explicit LatchSequence(PortState& io) : io_(io) {}

  // A new sequence: its first transfer selects its latch.
  void start() { selected_ = -1; }
  void out(std::uint8_t code, std::uint8_t value) {
    select(code);
    io_.DATA__WR(value);
  }
  // The shadow changed (AND keep, OR set), then the latch written from it.
  void out_shadow(std::uint8_t code, std::uint8_t keep, std::uint8_t set) {
    io_.change_shadow(code, keep, set);
    out(code, shadow(code));
  }
  // The latch's pins as the programmer reads them back.
  std::uint8_t in(std::uint8_t code) {
    select(code);
    return io_.DATA__RD();
  }
  std::uint8_t shadow(std::uint8_t code) const { return io_.shadow(code).value_or(0xFF); }

 private:
  void select(std::uint8_t code) {
    if (selected_ == code) return;
    io_.ID__WR(code);
    selected_ = code;
  }

  PortState& io_;
  int selected_ = -1;
};

class LatchLines {
 public:
  explicit LatchLines(PortState& io) : io_(io) {}

  // The line high or low, then its latch written.
  void drive(LatchLine line, bool high) {
    if (high) io_.set_latch_bits(line.code, line.mask);
    else io_.clear_latch_bits(line.code, line.mask);
  }
  void raise(LatchLine line) { drive(line, true); }
  void lower(LatchLine line) { drive(line, false); }
  // To the active level and back, each level written.
  void pulse(LatchLine line, bool active_high) {
    drive(line, active_high);
    drive(line, !active_high);
  }
  // The level taken in the shadow only; a later write of its latch puts it out, with
  // whatever else was staged on that latch.
  void stage(LatchLine line, bool high) {
    if (high) io_.change_shadow(line.code, 0xFF, line.mask);
    else io_.change_shadow(line.code, std::uint8_t(~line.mask), 0);
  }
  void write(LatchLine line) { io_.write_latch(line.code); }
  void apply(const LineSet& set);
  // The value's bits on the bus lines, then the bus latches written.
  void put(const LineBus& bus, unsigned value);
  // The pins of the line as the programmer reads them back: true when any is high.
  bool read(LatchLine line) { return (io_.read_index(line.code) & line.mask) != 0; }
  // Every pin of a latch's group as the programmer reads it back, in one read.
  std::uint8_t read_pins(std::uint8_t code) { return io_.read_index(code); }
  // A whole byte into a latch (a DAC level, a switch latch), shadow and all.
  void load(std::uint8_t code, std::uint8_t value) { io_.load_latch(code, value); }

 private:
  PortState& io_;
};

}  // namespace port
