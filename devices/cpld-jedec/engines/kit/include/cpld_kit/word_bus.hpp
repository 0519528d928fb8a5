#pragma once
// A part programmed a word at a time over parallel lines: address, data and mode fields
// and the strobes, as line lists over the pin toolkit; the loops every such algorithm is
// made of.

#include <cstdint>
#include <functional>
#include <vector>

#include "port/delays.hpp"
#include "port/latch_lines.hpp"

namespace cpld_kit {

// One bit of a field on one line; a bit may travel on more than one line.
struct FieldLine {
  int bit = 0;
  port::LatchLine line;
};

// A value on lines: every line staged, then the latches of `writes` written in order.
// Read back: the latches of `reads` read in order, each line giving its bit.
struct Field {
  std::vector<FieldLine> lines;
  std::vector<std::uint8_t> writes;
  std::vector<std::uint8_t> reads;
};

// Bits first .. first + count - 1 of a value on bits 0.. of TTL latch E0h + group, from
// bit `low` up.
std::vector<FieldLine> byte_lines(int group, int first, int count, int low = 0);

// A strobe: its line and its active level.
struct Strobe {
  port::LatchLine line;
  bool active_high = true;
};

struct WordBusLines {
  Field address;
  Field data;       // written by write(), read back by read()
  Field mode;       // the mode code latched into the part
  Strobe mode_strobe;
  Strobe program;   // the program pulse
  Strobe read;      // low (active) while the part drives the data lines
};

class WordBus {
 public:
  WordBus(port::LatchLines& lines, port::Delays& delays, WordBusLines map)
      : lines_(lines), delays_(delays), map_(std::move(map)) {}

  void put(const Field& field, std::uint32_t value);
  std::uint32_t get(const Field& field);

  void address(std::uint32_t a) { put(map_.address, a); }
  void write(std::uint32_t d) { put(map_.data, d); }
  // The data lines released (every bit high), then read.
  std::uint32_t read();
  void mode(std::uint32_t code) { put(map_.mode, code); }
  // The mode strobe to its active level and back.
  void strobe_mode() { lines_.pulse(map_.mode_strobe.line, map_.mode_strobe.active_high); }
  // The program pulse for one delay of the set.
  void program_pulse(port::DelayId width);
  void program_pulse_ms(std::uint16_t ms);
  void level(const Strobe& s, bool active) { lines_.drive(s.line, s.active_high == active); }

  const WordBusLines& map() const { return map_; }
  void remap(WordBusLines map) { map_ = std::move(map); }
  port::LatchLines& lines() { return lines_; }
  port::Delays& delays() { return delays_; }

 private:
  port::LatchLines& lines_;
  port::Delays& delays_;
  WordBusLines map_;
};

// Programming a word until it reads back: a pulse, a read, compared under the mask;
// after the word first reads back, over_factor x pulses so far + over_fixed more pulses.
struct WordProgramRule {
  int try_limit = 25;
  std::uint32_t mask = 0xFF;
  int over_factor = 0;
  int over_fixed = 0;
};

struct WordProgramResult {
  bool ok = false;
  int pulses = 0;  // until it read back (try_limit when it never did)
  std::uint32_t read = 0;  // the last read
};

WordProgramResult program_until_read_back(std::uint32_t want, const WordProgramRule& rule,
                                          const std::function<void()>& pulse,
                                          const std::function<std::uint32_t()>& read);

// Passes of a whole array: up to `attempts` of a program pass followed by a verify pass;
// the first verify giving 0 ends them, and so does abort() after a failed one. The
// result is that of the last verify.
struct PassResult {
  int result = 0;
  int attempts = 0;  // passes made
};

PassResult program_then_verify_passes(int attempts, const std::function<void()>& program_pass,
                                      const std::function<int()>& verify_pass, const std::function<bool()>& abort);

}  // namespace cpld_kit
