#pragma once
// The SRAM of a self-programming MCU adaptor as the programmer sees it: data on TTL latch
// E4h (pins 33-40), a write strobe and an output enable (both active low), and its
// address from a counter on the adaptor (a clock line pulsed low steps it, a reset line
// pulsed high returns it to the first address) or from two address latches.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "port/delays.hpp"
#include "port/latch_lines.hpp"

namespace sram_selfprog {

struct CounterLines {
  port::LatchLine clock, reset;
};

// The lines and the waits of one adaptor; the waits follow each level they name.
struct SramWiring {
  port::LatchLine output_enable, write_strobe;
  std::optional<CounterLines> counter;             // nothing: directly addressed
  std::uint8_t address_low = 0, address_high = 0;  // directly addressed: the latches of bits 0-7, 8-15
  std::uint8_t address_high_bits = 0xFF;           // the bits of address_high the address takes (the others kept)
  std::vector<port::DelayId> strobe_low;           // the write strobe held low
  std::vector<port::DelayId> strobe_high;          // after the write strobe rises
  std::vector<port::DelayId> write_clock_low;      // the clock held low after a write
  std::vector<port::DelayId> read_clock_low;       // the clock held low after a read
  std::vector<port::DelayId> counter_reset_high;   // the counter's reset held high
  std::vector<port::DelayId> counter_reset_low;    // after the reset falls
  bool settle_before_read = false;                 // 0.1 ms between releasing the data lines and reading
};

// The key test of a read-back, every 256 addresses: true when the operator pressed ESC.
using EscTest = std::function<bool()>;

class AdaptorSram {
 public:
  AdaptorSram(port::LatchLines& lines, port::Delays& delays, SramWiring wiring)
      : lines_(lines), delays_(delays), wiring_(std::move(wiring)) {}

  // Counter-addressed: the counter back to the first address.
  void reset_counter();
  // The bytes from the present address on (the counter's, or offset 0 up when directly
  // addressed), each written and strobed.
  void write(std::span<const std::uint8_t> bytes, std::uint32_t first_offset = 0);
  // Counter-addressed: the counter stepped `count` times without writing.
  void skip(std::uint32_t count);
  // The bytes read back from the present address on and compared: nothing when all
  // match, else the offset (from `first_offset`) of the first difference, or where ESC
  // was seen (when the offset's low byte is 00h). Counter-addressed, the output is the
  // caller's to turn on; directly addressed, it is turned off and on around each address.
  std::optional<std::uint32_t> check(std::span<const std::uint8_t> bytes, const EscTest& esc,
                                     std::uint32_t first_offset = 0);
  // Directly addressed: the byte at `offset`, the output turned off and on around the address.
  std::uint8_t read_at(std::uint32_t offset);
  // One byte at the present address (the output on), then the counter stepped.
  std::uint8_t read_next();
  void output(bool on) { lines_.drive(wiring_.output_enable, !on); }

 private:
  void set_address(std::uint32_t offset);
  std::uint8_t read_data();
  void step(const std::vector<port::DelayId>& low);
  void waits(const std::vector<port::DelayId>& ids);

  port::LatchLines& lines_;
  port::Delays& delays_;
  SramWiring wiring_;
};

}  // namespace sram_selfprog
