#pragma once
// The waits on a self-programming part's status lines while its firmware runs: counted
// passes of calibrated delays, with the keyboard read inside the loop (ESC ends a wait as
// its time-out).

#include <cstdint>
#include <functional>

#include "port/delays.hpp"
#include "sram_selfprog/adaptor_sram.hpp"

namespace sram_selfprog {

// A status line as the programmer reads it: true when it shows its active level.
using LineRead = std::function<bool()>;

// True only when `reads` successive reads 1 ms apart all show the line active.
bool debounced(const LineRead& line, port::Delays& delays, int reads = 3);

enum class Wait : std::uint8_t { Seen, TimedOut };

// Up to `passes` passes of `pass_delay`, then the key test, then the debounced line.
Wait wait_for_line(const LineRead& line, int passes, const std::function<void()>& pass_delay, const EscTest& esc,
                   port::Delays& delays);

// One coded status: done, failed or busy.
enum class Coded : std::uint8_t { Done, Failed, Busy };

// Up to `passes` passes: the key test, 1 ms, a reading, and while it reads busy up to
// `extra_reads` more 1 ms apart; the first done or failed ends the wait. Busy after the
// last pass, or ESC, is a time-out (Busy).
Coded wait_coded(const std::function<Coded()>& status, int passes, int extra_reads, const EscTest& esc,
                 port::Delays& delays);

}  // namespace sram_selfprog
