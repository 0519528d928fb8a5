#pragma once
// The word loop both ATV parts are programmed with, on the kit's program-until-read-back
// loop: pulses until the word reads back, then one over-program pulse of three times the
// pulses it took. The parts differ as data: the pulse limit, whether the word is read
// before the first pulse, whether a pulse carries the whole word or only the bits not yet
// programmed, and whether the read-back must equal the word or only hold its set bits.

#include <cstdint>
#include <functional>

namespace atv {

struct WordRule {
  int limit = 999;
  bool check_first = false;     // a word that already reads as wanted takes no pulse
  bool remaining_only = true;   // a pulse carries the bits not yet programmed
  bool exact = false;           // the read-back equals the word under the mask
  std::uint32_t mask = 0xFFF;
};

// pulse(data, units): the data on the lines and one pulse of `units` pulse units;
// programmed(): the word read back, a set bit a programmed cell.
struct WordSteps {
  std::function<void(std::uint32_t data, int units)> pulse;
  std::function<std::uint32_t()> programmed;
};

struct WordOutcome {
  bool ok = false;
  int pulses = 0;               // until it read back (the limit when it never did)
  std::uint32_t programmed = 0; // the last read-back
};

WordOutcome program_word(std::uint32_t want, const WordRule& rule, const WordSteps& steps);

// The ATV 2500's fallback after a word failed: each set bit alone, lowest first, up to
// `limit` pulses, then three times its pulses as over-program; false at the first bit
// that never reads programmed.
bool program_bits(std::uint32_t want, int limit, const WordSteps& steps);

}  // namespace atv
