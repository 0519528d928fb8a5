/*
 * Simulates a logic device that is loaded through a serial clock and pulsed by a strobe. The
 * update method takes the pin levels of one moment, finds edges by comparing them with the
 * previous call, and returns the output word when the pins ask for one. Clock edges fill address_
 * and data_; the end of a pulse writes them to rows_, and a read combines them with the stored
 * cells. Calls have to come in time order, since a pulse is timed from its two strobe edges.
 */
#include "sim/chips/pld/palce_walk.hpp"

namespace sim::chips {

namespace {

constexpr int kEnableMinMv = 8000;       // programming mode from this level on both pins
constexpr int kEnableBeforeIdMv = 9500;  // the most before the ID row was read

}  // namespace

WalkingPalce::WalkingPalce(WalkingPalcePart part)
    : PalceModeState(part.layout.terms, part.layout.rows, part.secured, part.stuck, part.slow,
                     palce_rules(part.vcc_min_mv, "enable", part.enable_max_mv, "vhh", part.vhh_mv),
                     IdentityLimit(kPalceModePin, kEnableBeforeIdMv, "before the ID row was read", part.vcc_min_mv)),
      part_(std::move(part)) {}

std::optional<std::uint16_t> WalkingPalce::update(const WalkingPalceLines& l, std::uint64_t now_ns) {
  const int levels[] = {l.enable_mv, l.vhh_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!identity_.powered(rules_, l.vcc_mv) || l.enable_low_mv < kEnableMinMv) return leave_mode();
  // Entering the mode takes the present levels as the starting point, so a strobe or clock that is
  // already high makes no edge.
  if (!edit_) {
    edit_ = true;
    sclk_ = l.sclk;
    stb_ = l.stb;
  }
  pulse_.level(l.vhh_mv);
  if (!stb_ && l.stb && l.selected) {
    int kind = kProgram;
    for (std::size_t e = part_.erases.size(); e-- > 0;)
      if (l.erase[e]) kind = int(e);
    pulse_.start(kind, now_ns, l.vhh_mv);
  }
  // The pulse ends before the clock is looked at, so a clock edge in the same call can't change
  // the data being programmed.
  if (stb_ && !l.stb) pulse_ended(now_ns);
  stb_ = l.stb;
  if (!sclk_ && l.sclk) clock(l);
  sclk_ = l.sclk;
  const bool data = l.mode_data && !l.mode_address;
  if (l.selected || !data) return std::nullopt;
  if (address_ == kWalkingIdRow) identity_.shown(rules_);
  return outputs();
}

void WalkingPalce::clock(const WalkingPalceLines& l) {
  const bool address = l.mode_address && !l.mode_data, data = l.mode_data && !l.mode_address;
  if (!l.selected) {
    if (data) ++read_step_;
    return;
  }
  read_step_ = 0;
  // Six clocks load the address lowest bit first: a 1 followed by five 0s enters as 0x20 and ends
  // as 1.
  if (address) address_ = (address_ >> 1) | (l.sdata ? 0x20 : 0);
  if (data) data_.shift_in(l.sdata);
}

std::uint16_t WalkingPalce::outputs() const {
  const WalkingPalceLayout& g = part_.layout;
  std::uint16_t word = 0;
  if (address_ == kWalkingIdRow) {
    for (int m = 0; m < 4; ++m)
      if (part_.id_code >> (3 - m) & 1) word |= std::uint16_t(1 << m);
    return word;
  }
  const int outputs = int(g.group_start.size()) - 1;
  const int step = g.read_walks ? read_step_ : 0;
  for (int m = 0; m < outputs; ++m) {
    bool high = true;
    if (g.arch_rows >> address_ & 1) {
      // An architecture row reads high except at the step that matches the output's own column,
      // where the cell shows.
      high = read_step_ != g.arch_column[std::size_t(m)] || cell(address_, g.arch_term[std::size_t(m)]);
    } else if (rows_.has(address_)) {
      const bool hidden = secured_ && address_ < g.array_rows;
      const int first = g.group_start[std::size_t(m)], end = g.group_start[std::size_t(m) + 1];
      high = false;
      // The step moves the cell but not the data bit that selects it: in a group from 0 to 8 at
      // step 2, data bit 3 shows cell 5. Terms that would pass the group's end drop out, and
      // hidden cells count as 1.
      for (int p = first; p + step < end; ++p)
        high = high || (data_[std::size_t(p)] && (hidden || cell(address_, p + step)));
    }
    if (high) word |= std::uint16_t(1 << m);
  }
  return word;
}

void WalkingPalce::pulse_ended(std::uint64_t now_ns) {
  const std::optional<int> kind = pulse_.end(rules_, kPalcePulsePin, now_ns, [this](int k) {
    if (k == kProgram) return gang_pulse_rule("programming", part_.program_ms, part_.vhh_mv);
    const WalkingPalceErase& e = part_.erases[std::size_t(k)];
    return gang_pulse_rule(e.operation, e.ms, part_.vhh_mv);
  });
  if (!kind) return;
  if (*kind != kProgram) {
    const WalkingPalceErase& e = part_.erases[std::size_t(*kind)];
    rows_.erase(e.rows);
    if (e.unsecures) secured_ = false;
    return;
  }
  rows_.program(address_, data_);
  if (address_ == kWalkingSecurityRow && rows_.programmed(kWalkingSecurityRow)) secured_ = true;
}

}  // namespace sim::chips
