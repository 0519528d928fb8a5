#include "atv/word_program.hpp"

#include "cpld_kit/word_bus.hpp"

namespace atv {

namespace {

bool read_back(std::uint32_t want, std::uint32_t programmed, const WordRule& rule) {
  return rule.exact ? (programmed & rule.mask) == (want & rule.mask) : (programmed & want) == want;
}

}  // namespace

WordOutcome program_word(std::uint32_t want, const WordRule& rule, const WordSteps& steps) {
  WordOutcome out;
  if (rule.check_first) {
    out.programmed = steps.programmed();
    if (read_back(want, out.programmed, rule)) {
      out.ok = true;
      return out;
    }
  }
  std::uint32_t verified = 0;
  cpld_kit::WordProgramRule loop;
  loop.try_limit = rule.limit;
  loop.mask = 0xFFFFFFFFu;
  const cpld_kit::WordProgramResult r = cpld_kit::program_until_read_back(
      1, loop, [&] { steps.pulse(rule.remaining_only ? want & ~verified : want, 1); },
      [&] {
        out.programmed = steps.programmed();
        verified = want & out.programmed;
        return read_back(want, out.programmed, rule) ? 1u : 0u;
      });
  out.ok = r.ok;
  out.pulses = r.pulses;
  if (out.ok) steps.pulse(want, 3 * out.pulses);
  return out;
}

bool program_bits(std::uint32_t want, int limit, const WordSteps& steps) {
  for (int b = 0; b < 32; ++b) {
    const std::uint32_t bit = 1u << b;
    if (!(want & bit)) continue;
    WordRule rule;
    rule.limit = limit;
    rule.mask = bit;
    if (!program_word(bit, rule, steps).ok) return false;
  }
  return true;
}

}  // namespace atv
