#include "sram_selfprog/status_wait.hpp"

namespace sram_selfprog {

bool debounced(const LineRead& line, port::Delays& delays, int reads) {
  for (int i = 0; i < reads; ++i) {
    if (i > 0) delays.dly1m();
    if (!line()) return false;
  }
  return true;
}

Wait wait_for_line(const LineRead& line, int passes, const std::function<void()>& pass_delay, const EscTest& esc,
                   port::Delays& delays) {
  for (int pass = 0; pass < passes; ++pass) {
    if (pass_delay) pass_delay();
    if (esc && esc()) return Wait::TimedOut;
    if (debounced(line, delays)) return Wait::Seen;
  }
  return Wait::TimedOut;
}

Coded wait_coded(const std::function<Coded()>& status, int passes, int extra_reads, const EscTest& esc,
                 port::Delays& delays) {
  for (int pass = 0; pass < passes; ++pass) {
    if (esc && esc()) return Coded::Busy;
    delays.dly1m();
    Coded reading = status();
    for (int extra = 0; extra < extra_reads && reading == Coded::Busy; ++extra) {
      delays.dly1m();
      reading = status();
    }
    if (reading != Coded::Busy) return reading;
  }
  return Coded::Busy;
}

}  // namespace sram_selfprog
