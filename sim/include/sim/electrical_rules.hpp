#pragma once
// The electrical rules under every chip model: what a part's data sheet allows on its
// pins. A chip model gives its part's rules as data (the supply window, the highest
// level each pin may see and from when, the power-up and power-down order, the
// shortest and longest pulse of each operation), hands the checker the levels on its
// pins at every change and each pulse it saw; the checker records every breach with
// the pin, the level, the time and the rule broken.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

enum class Rule : std::uint8_t {
  SupplyAboveMaximum,          // the supply above its absolute maximum
  PinAboveMaximum,             // a pin above the highest level it may ever see
  PinAboveStateLimit,          // a pin above what the part's present state allows
  ProgrammingWithoutSupply,    // a programming level while the supply is outside its window
  ProgrammingBeforeSettled,    // a programming level too soon after the supply came up
  SupplyFellUnderProgramming,  // the supply left its window with a programming level on, or too soon after
  PulseTooShort,
  PulseTooLong,
  PulseLevelLow,               // the pulse's pin below the operation's level
  PulseLevelHigh,
  UnknownSequence,             // an adaptor with logic of its own saw a sequence it does not know
  OutputContention,            // the programmer drove a pin low against a part's output
  TooManyPulses,               // more program pulses on one location than the part's algorithm gives
};

// What the rule says, for messages: "programming level while the supply is off".
std::string_view rule_text(Rule rule);

struct Breach {
  Rule rule;
  std::string pin;            // the part's name for the pin, and its socket pin when known
  int mv = 0;                 // the level that broke the rule
  std::uint64_t time_ns = 0;  // virtual time of the breach
  std::string detail;         // the limit broken, or the pulse's width and operation
  std::string part;           // which part: "TEXTOOL 2" on a gang adaptor, else empty
  // "TEXTOOL 1: pin edit (socket pin 12) at 14.00 V, 12.345 ms: <rule> (<detail>)".
  std::string text() const;
  // The part, the pin and the rule alone: "TEXTOOL 1, edit (socket pin 12): <rule>".
  std::string note() const;
};

struct SupplyRule {
  const char* pin = "VCC";
  int min_mv = 4500, max_mv = 5500;  // the working window
  int abs_max_mv = 7000;
};

struct PinRule {
  const char* pin = "";
  int max_mv = 7000;       // never above
  int programming_mv = 0;  // from this level on, a programming level; 0: the pin takes none
};

// A programming pin fed from one of the programmer's supplies (Vop or VHH): that supply
// switched onto it is a programming level at any level it stands at (a part whose
// programming pin takes the supply's idle level only once powered). The checker is
// handed the level of that supply on the pin (Socket::voltage), 0 while it is off.
inline PinRule programming_supply_rule(const char* pin, int max_mv) { return {pin, max_mv, 1}; }

struct PowerOrder {
  std::uint64_t settle_ns = 0;  // the supply in its window this long before a programming level
  std::uint64_t clear_ns = 0;   // every programming level gone this long before the supply leaves
};

struct PulseRule {
  const char* operation = "";
  std::uint64_t min_ns = 0, max_ns = 0;
  int min_mv = 0, max_mv = 0;  // the level on the pulse's pin while it lasts
};

// The pulse of an operation whose width the part's algorithm prescribes: at least what
// the part needs, at most four times the prescribed width (or the need, when longer)
// with the port transfers that bound it, so a pulse ten times too long is a breach.
inline constexpr std::uint64_t kPulseFactor = 4, kPulseEdgesNs = 20'000;
inline PulseRule prescribed_pulse(const char* operation, std::uint64_t need_ns, std::uint64_t prescribed_ns,
                                  int min_mv = 0, int max_mv = 0) {
  const std::uint64_t longest = need_ns > prescribed_ns ? need_ns : prescribed_ns;
  return {operation, need_ns, kPulseFactor * longest + kPulseEdgesNs, min_mv, max_mv};
}

struct PartRules {
  SupplyRule supply;
  std::vector<PinRule> pins;
  PowerOrder order;
};

class RulesChecker {
 public:
  explicit RulesChecker(PartRules rules);

  // The supply and the level on each pin of the rules, in their order, at now_ns.
  void check(std::uint64_t now_ns, int supply_mv, std::span<const int> pin_mv) {
    if (checked_ && supply_mv == checked_supply_mv_ && same_levels(pin_mv)) return;
    check_changed(now_ns, supply_mv, pin_mv);
  }
  // A lower ceiling for pin `index` while the part is in a state (`why` names it);
  // max_mv lifts it again.
  void limit(int index, int mv, std::string why);
  // A pulse of the rule's operation on pin `index` ended at end_ns, with the lowest
  // and highest level it held. Returns whether it kept the rule (the part acts on it).
  bool pulse(std::uint64_t end_ns, const PulseRule& rule, int index, std::uint64_t width_ns, int min_mv,
             int max_mv);

  bool supply_in_window() const { return in_window_; }
  const PartRules& rules() const { return rules_; }
  const std::vector<Breach>& breaches() const { return breaches_; }

 private:
  void record(Rule rule, const char* pin, int mv, std::uint64_t now_ns, std::string detail);
  bool same_levels(std::span<const int> pin_mv) const {  // as at the last check
    if (pin_mv.size() != checked_mv_.size()) return false;
    for (std::size_t i = 0; i < pin_mv.size(); ++i)
      if (pin_mv[i] != checked_mv_[i]) return false;
    return true;
  }
  void check_changed(std::uint64_t now_ns, int supply_mv, std::span<const int> pin_mv);

  PartRules rules_;
  std::vector<Breach> breaches_;
  std::vector<int> limit_mv_;
  std::vector<std::string> limit_why_;
  std::vector<std::uint8_t> over_max_, over_limit_, programming_;  // flags by pin (bytes: read on every check)
  bool supply_over_ = false, in_window_ = false;
  std::uint64_t window_since_ns_ = 0;
  std::uint64_t programming_ended_ns_ = 0;
  bool programmed_ = false;  // some programming level has been on since the supply came up
  // The levels of the last check: the same levels again, with the limits as they were,
  // change nothing (every rule acts on an edge), so a part may check on every write.
  bool checked_ = false;
  int checked_supply_mv_ = 0;
  std::vector<int> checked_mv_;
};

// The breaches of every part in the socket, in the order they happened.
class BreachLog {
 public:
  void record(Breach breach) { entries_.push_back(std::move(breach)); }
  const std::vector<Breach>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // The entries, removed from the log (a test that expects a breach takes it).
  std::vector<Breach> take() { return std::exchange(entries_, {}); }
  // Every entry's text, a line each.
  std::string report() const;

 private:
  std::vector<Breach> entries_;
};

}  // namespace sim
