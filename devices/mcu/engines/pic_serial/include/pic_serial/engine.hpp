#pragma once
// The serial programming protocol of the PIC parts with 12- and 14-bit cores: a clock
// and a data line, MCLR at the programming level. Commands are 6-bit frames, least
// significant bit first; a data frame is 16 clocks with a start bit 0, the word from bit 1
// on and zeros after it. The part keeps its own address counter, walked with increment
// address only. What differs between the cores and the programs (bit order, read sample,
// waits, pulse and over-programming rule) is one CorePolicy; a program gives its own.

#include <cstdint>
#include <functional>
#include <vector>

#include "port/delays.hpp"
#include "port/latch_lines.hpp"
#include "port/port.hpp"

namespace pic_serial {

enum class Command : std::uint8_t {
  LoadConfiguration = 0,
  EraseStepA = 1,
  LoadData = 2,
  LoadDataMemory = 3,
  ReadData = 4,
  ReadDataMemory = 5,
  IncrementAddress = 6,
  EraseStepB = 7,
  BeginProgramming = 8,
  EndProgramming = 14,
};

inline constexpr int kCommandBits = 6, kFrameBits = 16;

enum class BitForm : std::uint8_t {
  DataThenClock,  // data, clock high, clock low, data low
  ClockThenData,  // clock high, data, clock low
};

enum class ReadForm : std::uint8_t {
  AfterFall,  // data released, clock high, clock low, then the pin read
  WhileHigh,  // clock high with the data released in one write, the pin read, clock low
};

struct CorePolicy {
  std::uint16_t word_mask = 0xFFF;
  BitForm bit_form = BitForm::DataThenClock;
  ReadForm read_form = ReadForm::AfterFall;
  int writes_per_level = 1;           // a level written this many times in a row
  std::uint16_t command_wait_ms = 0;  // after every command frame
  std::vector<port::DelayId> after_load;  // between a try's load data and begin programming
  int try_units = 1;                      // the pulse units of a try
  std::vector<port::DelayId> after_read;  // waits after the read of a try
  int tries = 25;
  // Over-programming after success on try n: factor x (n + offset) pulse units.
  int overprogram_factor = 3, overprogram_offset = 0;
  bool reload_before_overprogram = true;  // load data again before the over-programming pulse
  std::vector<port::DelayId> after_reload, after_overprogram;
  // Not empty: a part that times its own write; a pulse ends with these waits instead of
  // end programming.
  std::vector<port::DelayId> self_timed;
};

// The 12-bit core's column (pic12c5xx-mcu): 1 ms after each command, 3 x (n - 1) units
// of over-programming on the word the last try loaded.
CorePolicy twelve_bit_policy();
// The 14-bit core's column (pic16-mcu): clock then data, the read sampled while the clock
// is high, no wait after a command; a try loads, waits 100 us, pulses and reads, then
// waits 10 us; 3 x n units of over-programming after a new load and 100 us, then 10 us.
// The pulse unit is 100 us. A self-timed part (the PIC16C84) gets no end programming: a
// try's pulse is begin programming and 10 ms, the over-programming's its units and 10 ms.
CorePolicy fourteen_bit_policy(bool self_timed);

// The clock and data signal, each on every line of its list (an adaptor drives a signal
// on two socket pins at once), and where the data line is read back.
struct SerialLines {
  std::vector<port::LatchLine> clock, data;
  port::LatchLine data_in;
};

// What a program-word loop did: the tries it took, false after the last one failed.
struct WordResult {
  bool programmed = false;
  int tries = 0;
};

// One wait of the programming pulse (the type's pulse-wait routine).
using PulseUnit = std::function<void()>;

class SerialEngine {
 public:
  SerialEngine(port::Port& port, SerialLines lines, CorePolicy policy)
      : port_(port), lines_(std::move(lines)), policy_(std::move(policy)) {}

  // pic_cmd, pic_load, pic_read, pic_inc.
  void command(Command code);
  void load(std::uint16_t word);
  std::uint16_t read();
  void increment();
  void increment(std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) increment();
  }
  // pic_pulse: begin programming, `units` waits of one unit, end programming.
  void pulse(int units, const PulseUnit& unit);

  // Load configuration: the 14-bit cores' counter to 2000h, with a data frame of 3FFFh.
  void load_configuration();
  // A data-memory byte: load data memory with its frame, read data memory.
  void load_data_memory(std::uint8_t byte);
  std::uint8_t read_data_memory();

  // Up to the policy's tries of load, pulse and read until the word reads back (compared
  // at `compare_mask`, 0: the core width), then the over-programming pulse; the address
  // counter is left where it was.
  WordResult program_word(std::uint16_t word, const PulseUnit& unit, std::uint16_t compare_mask = 0);
  // The word read and compared at `mask`.
  bool verify_word(std::uint16_t expected, std::uint16_t mask) { return ((read() ^ expected) & mask) == 0; }
  bool blank_word(std::uint16_t mask) { return (read() & mask) == mask; }

  // Both lines low.
  void lines_low();
  const CorePolicy& policy() const { return policy_; }

 private:
  void set(const std::vector<port::LatchLine>& signal, bool high);
  void send_bits(std::uint32_t value, int count);
  std::uint32_t receive_bits(int count);
  void send_frame(std::uint16_t value) { send_bits(std::uint32_t(value) << 1, kFrameBits); }
  void wait(const std::vector<port::DelayId>& waits);

  port::Port& port_;
  SerialLines lines_;
  CorePolicy policy_;
};

}  // namespace pic_serial
