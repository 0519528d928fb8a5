#include "sim/electrical_rules.hpp"

#include <cstdio>

namespace sim {

namespace {

std::string volts(int mv) {
  char text[16];
  std::snprintf(text, sizeof text, "%.2f V", mv / 1000.0);
  return text;
}

std::string millis(std::uint64_t ns) {
  char text[24];
  std::snprintf(text, sizeof text, "%.3f ms", double(ns) / 1e6);
  return text;
}

}  // namespace

std::string_view rule_text(Rule rule) {
  switch (rule) {
    case Rule::SupplyAboveMaximum: return "supply above its absolute maximum";
    case Rule::PinAboveMaximum: return "above the highest level the pin may see";
    case Rule::PinAboveStateLimit: return "above the level the part allows now";
    case Rule::ProgrammingWithoutSupply: return "programming level while the supply is off";
    case Rule::ProgrammingBeforeSettled: return "programming level before the supply has settled";
    case Rule::SupplyFellUnderProgramming: return "supply removed under a programming level";
    case Rule::PulseTooShort: return "pulse shorter than the part needs";
    case Rule::PulseTooLong: return "pulse longer than the part allows";
    case Rule::PulseLevelLow: return "pulse below its programming level";
    case Rule::PulseLevelHigh: return "pulse above its programming level";
    case Rule::UnknownSequence: return "a sequence the adaptor does not know";
    case Rule::OutputContention: return "driven against the part's output";
    case Rule::TooManyPulses: return "more pulses on one location than the part's algorithm gives";
  }
  return "rule";
}

std::string Breach::text() const {
  std::string t = part.empty() ? "" : part + ": ";
  t += "pin " + pin + " at " + volts(mv) + ", " + millis(time_ns) + ": " + std::string(rule_text(rule));
  if (!detail.empty()) t += " (" + detail + ")";
  return t;
}

std::string Breach::note() const {
  return (part.empty() ? "" : part + ", ") + pin + ": " + std::string(rule_text(rule));
}

std::string BreachLog::report() const {
  std::string lines;
  for (const Breach& b : entries_) lines += b.text() + "\n";
  return lines;
}

RulesChecker::RulesChecker(PartRules rules)
    : rules_(std::move(rules)),
      limit_mv_(rules_.pins.size()),
      limit_why_(rules_.pins.size()),
      over_max_(rules_.pins.size()),
      over_limit_(rules_.pins.size()),
      programming_(rules_.pins.size()) {
  for (std::size_t i = 0; i < rules_.pins.size(); ++i) limit_mv_[i] = rules_.pins[i].max_mv;
}

void RulesChecker::record(Rule rule, const char* pin, int mv, std::uint64_t now_ns, std::string detail) {
  breaches_.push_back({rule, pin, mv, now_ns, std::move(detail), {}});
}

void RulesChecker::limit(int index, int mv, std::string why) {
  limit_mv_[std::size_t(index)] = mv;
  limit_why_[std::size_t(index)] = std::move(why);
  checked_ = false;
}

void RulesChecker::check_changed(std::uint64_t now_ns, int supply_mv, std::span<const int> pin_mv) {
  checked_ = true;
  checked_supply_mv_ = supply_mv;
  checked_mv_.assign(pin_mv.begin(), pin_mv.end());
  const SupplyRule& s = rules_.supply;
  const bool over = supply_mv > s.abs_max_mv;
  if (over && !supply_over_) record(Rule::SupplyAboveMaximum, s.pin, supply_mv, now_ns, "at most " + volts(s.abs_max_mv));
  supply_over_ = over;

  const bool in_window = supply_mv >= s.min_mv && supply_mv <= s.max_mv;
  if (in_window && !in_window_) {
    window_since_ns_ = now_ns;
    programmed_ = false;
  }

  const char* programming_pin = nullptr;
  int programming_level = 0;
  for (std::size_t i = 0; i < rules_.pins.size() && i < pin_mv.size(); ++i) {
    const PinRule& p = rules_.pins[i];
    const int mv = pin_mv[i];
    const bool above = mv > p.max_mv;
    if (above && !over_max_[i]) record(Rule::PinAboveMaximum, p.pin, mv, now_ns, "at most " + volts(p.max_mv));
    over_max_[i] = above;
    const bool above_limit = !above && mv > limit_mv_[i];
    if (above_limit && !over_limit_[i])
      record(Rule::PinAboveStateLimit, p.pin, mv, now_ns, "at most " + volts(limit_mv_[i]) + " " + limit_why_[i]);
    over_limit_[i] = above_limit;

    const bool programming = p.programming_mv > 0 && mv >= p.programming_mv;
    if (programming && !programming_[i]) {
      if (!in_window)
        record(Rule::ProgrammingWithoutSupply, p.pin, mv, now_ns, std::string(s.pin) + " at " + volts(supply_mv));
      else if (now_ns - window_since_ns_ < rules_.order.settle_ns)
        record(Rule::ProgrammingBeforeSettled, p.pin, mv, now_ns,
               std::string(s.pin) + " up " + millis(now_ns - window_since_ns_) + " before, at least " +
                   millis(rules_.order.settle_ns));
    }
    if (!programming && programming_[i]) programming_ended_ns_ = now_ns;
    if (programming) {
      programmed_ = true;
      programming_pin = p.pin;
      programming_level = mv;
    }
    programming_[i] = programming;
  }

  if (!in_window && in_window_) {
    if (programming_pin) {
      record(Rule::SupplyFellUnderProgramming, s.pin, supply_mv, now_ns,
             std::string("pin ") + programming_pin + " at " + volts(programming_level));
    } else if (programmed_ && now_ns - programming_ended_ns_ < rules_.order.clear_ns) {
      record(Rule::SupplyFellUnderProgramming, s.pin, supply_mv, now_ns,
             "programming level gone " + millis(now_ns - programming_ended_ns_) + " before, at least " +
                 millis(rules_.order.clear_ns));
    }
  }
  in_window_ = in_window;
}

bool RulesChecker::pulse(std::uint64_t end_ns, const PulseRule& rule, int index, std::uint64_t width_ns, int min_mv,
                         int max_mv) {
  const char* pin = rules_.pins[std::size_t(index)].pin;
  // Formatted only for a breach: every pulse of a part passes here.
  const auto what = [&] { return std::string(rule.operation) + " pulse of " + millis(width_ns); };
  if (width_ns < rule.min_ns) {
    record(Rule::PulseTooShort, pin, min_mv, end_ns, what() + ", at least " + millis(rule.min_ns));
    return false;
  }
  if (min_mv < rule.min_mv) {
    record(Rule::PulseLevelLow, pin, min_mv, end_ns, what() + ", at least " + volts(rule.min_mv));
    return false;
  }
  if (max_mv > rule.max_mv) {
    record(Rule::PulseLevelHigh, pin, max_mv, end_ns, what() + ", at most " + volts(rule.max_mv));
    return false;
  }
  if (width_ns > rule.max_ns) record(Rule::PulseTooLong, pin, max_mv, end_ns, what() + ", at most " + millis(rule.max_ns));
  return true;
}

}  // namespace sim
