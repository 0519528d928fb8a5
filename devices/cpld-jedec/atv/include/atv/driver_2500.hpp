#pragma once
// The ATV 2500 programming algorithms over its socket lines: a cell word addressed by
// (column, block, half), VHH on pins 32 and 24 as the top address bits, pulses of VHH on
// pin 19 until every set bit reads programmed (999 pulses, then bit by bit), the
// second checking pass, the retry statistics, the reads (inverted: a 0 bit is a
// programmed fuse), verify, blank check and the security fuse. The buffers hold a
// character a fuse.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "atv/cells_2500.hpp"
#include "atv/types.hpp"
#include "port/port.hpp"

namespace atv {

inline constexpr int kOk = 0, kFailed = 1;

struct RetryStats {
  int last = 0;        // pulses of the last word
  long total = 0;
  int max = 0;
  int pass2 = 0;       // words the second pass pulsed again
};

class Atv2500Driver {
 public:
  Atv2500Driver(port::Port& port, int maker, int type);
  void select(int maker, int type);

  std::uint16_t read_cell(CellAddress at);
  int prog_cell(CellAddress at, std::uint16_t word);
  int recheck_cell(CellAddress at, std::uint16_t word);

  int progop(std::span<const std::uint8_t> fuses);
  int readop(std::span<std::uint8_t> read);
  // readop into `read`, then its areas against the buffer.
  int verifyop(std::span<const std::uint8_t> fuses, std::span<std::uint8_t> read);
  int blankop(std::span<std::uint8_t> read);
  int securityop();

  const Atv2500Geometry& geometry() const { return geometry_; }
  // The fuse of the last failure.
  std::uint32_t error_address = 0;
  RetryStats stats;
  // Called after each word of the first pass (new_max: a new maximum) and each word the
  // second pass pulsed again; empty: no statistics shown.
  std::function<void(const RetryStats&, bool new_max)> on_word;
  std::function<void(const RetryStats&)> on_pass2;
  // Pulse units given, for the benchmarks.
  std::uint64_t pulse_units = 0;

 private:
  void power_up(std::uint16_t vcc);
  void power_down();
  void set_cell(CellAddress at);
  void put_data(std::uint16_t word);
  void pulse(int units);
  std::uint16_t programmed(CellAddress at) { return std::uint16_t(~read_cell(at) & 0xFFF); }
  void count(int pulses);
  // The first failing fuse of the map's areas against `expected` (nullptr: blank).
  int compare(const std::uint8_t* expected, std::span<const std::uint8_t> read);

  port::Port& port_;
  Atv2500Geometry geometry_;
  Atv2500Pulse pulse_;
  std::vector<CellWord> words_;
};

}  // namespace atv
