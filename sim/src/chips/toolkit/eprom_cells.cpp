/*
 * Holds the shared parts of simulated EPROMs: reading socket levels, storing cells and following
 * programming pulses. A socket's levels are checked against voltage rules, then program watches
 * one pulse from start to end and passes it to the cells if the rules accept it. The cells turn 1s
 * into 0s, taking account of stuck and slow faults and of pulses needed per cell, and erase brings
 * back the 1s. Breaches of the rules are kept in the rules object and forwarded to the socket in
 * order.
 */
#include "sim/chips/toolkit/eprom_cells.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

SocketLevels::SocketLevels(const Socket& socket)
    : ttl(socket.programmer_levels()),
      vcc(socket.vcc_pins()),
      vop(socket.vop_pins()),
      vhh(socket.vhh_pins()),
      vcc_mv(socket.vcc_mv()),
      vop_mv(socket.vop_mv()),
      vhh_mv(socket.vhh_mv()) {}

// Gives the highest level on any of the pins, or 0 when none is driven. One pin can carry several
// sources, so all four are compared.
int SocketLevels::max_mv(std::uint64_t pins) const {
  int mv = pins & ttl ? kTtlHighMv : 0;
  if (pins & vcc) mv = std::max(mv, vcc_mv);
  if (pins & vop) mv = std::max(mv, vop_mv);
  if (pins & vhh) mv = std::max(mv, vhh_mv);
  return mv;
}

std::uint64_t pin_mask(const int* pins, std::size_t count) {
  std::uint64_t m = 0;
  // A pin number of 0 or less stands for no pin and is skipped.
  for (std::size_t i = 0; i < count; ++i)
    if (pins[i] > 0) m |= latch::pin_bit(pins[i]);
  return m;
}

// Builds one table per eight pins, so a field can be looked up a byte at a time. Pin 10 as field
// bit 2 falls in group 1 at bit 1, and each value with that bit set gets 4 in its entry.
PinField::PinField(const int* pins, std::size_t count) {
  for (std::size_t b = 0; b < count; ++b) {
    if (pins[b] <= 0) continue;
    const int group = (pins[b] - 1) / 8, bit = (pins[b] - 1) % 8;
    for (int v = 0; v < 256; ++v)
      if (v >> bit & 1) tables_[std::size_t(group)][std::size_t(v)] |= 1u << b;
  }
}

// The first call finds nothing stored and counts as a move, so the caller handles the initial
// levels.
bool all_levels_moved(std::optional<SocketLevels>& last, const Socket& socket) {
  const SocketLevels l(socket);
  if (last && *last == l) return false;
  last = l;
  return true;
}

// No output word means the part is off the bus, and the pins are released. Otherwise all pins in
// mask are driven, low where the word has no 1.
void drive_data(Socket& socket, std::span<const int> pins, std::uint64_t mask, std::optional<std::uint16_t> out) {
  if (!out) {
    socket.release(mask);
    return;
  }
  std::uint64_t levels = 0;
  for (std::size_t b = 0; b < pins.size(); ++b)
    if (*out >> b & 1) levels |= latch::pin_bit(pins[b]);
  socket.drive(mask, levels);
}

FaultPlaces eprom_fault_places(EpromPart& part) {
  FaultPlaces at;
  at.stuck = cells_in(part.stuck);
  at.slow = cells_in(part.slow);
  at.pulse = pulse_ns_in(part.pulse_ns);
  return at;
}

bool only_pulses_flag(const PartDescription& description, EpromPart& part) {
  for (const auto& [key, value] : description.flags) {
    const auto n = parse_number(value, 10);
    // Any other flag, or a count outside 1 to 100, refuses the whole description.
    if (key != "pulses" || !n || *n < 1 || *n > 100) return false;
    part.pulses_per_cell = int(*n);
  }
  return true;
}

PartRules eprom_rules(int vpp_abs_max_mv) {
  PartRules r;
  r.supply = {"VCC", kEpromVccMinMv, kEpromVccMaxMv, 7000};
  r.pins = {{"VPP", vpp_abs_max_mv, kEpromProgrammingMv}, {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

// The store holds 1 for an erased cell whatever the part shows: an erased-zero part
// inverts its outputs and the data it programs.
EpromCells::EpromCells(EpromPart part) : part_(std::move(part)), cells_(part_.cells, all_ones()) {
  for (std::uint32_t a : part_.not_blank)
    if (holds(a)) cells_[a - part_.first] = 0;
}

std::uint16_t EpromCells::read(std::uint32_t address) const {
  // An address outside the part reads as erased.
  return std::uint16_t((holds(address) ? cells_[address - part_.first] : all_ones()) ^ inverted());
}

void EpromCells::erase() {
  std::fill(cells_.begin(), cells_.end(), all_ones());
  // Pulses already counted towards a cell must go as well, or it would program too early after an
  // erase.
  counts_.clear();
}

PulseRule EpromCells::pulse_rule() const {
  const std::uint64_t longest =
      part_.longest_pulse_ns ? part_.longest_pulse_ns : kEpromPulseMaxFactor * part_.pulse_ns + 1'000'000;
  return {"program", part_.pulse_ns, longest, part_.vpp_min_mv, part_.vpp_max_mv};
}

// Gives the pulses a cell takes, or -1 if it can't be programmed. A slow cell takes one more: 3
// pulses per cell become 4.
int EpromCells::needed(std::uint32_t address, int bit) const {
  const Cell c{int(address), bit};
  if (std::find(part_.stuck.begin(), part_.stuck.end(), c) != part_.stuck.end()) return -1;
  const bool slow = std::find(part_.slow.begin(), part_.slow.end(), c) != part_.slow.end();
  return part_.pulses_per_cell + (slow ? 1 : 0);
}

void EpromCells::pulse(std::uint32_t address, std::uint16_t shown, std::uint64_t width_ns) {
  const std::uint16_t data = std::uint16_t(shown ^ inverted());
  // Pulses are counted before the address test, so those outside the part are in the totals too.
  ++pulses_;
  pulse_ns_ += width_ns;
  if (!holds(address)) return;
  std::uint16_t& cell = cells_[address - part_.first];
  for (int bit = 0; bit < part_.width; ++bit) {
    const std::uint16_t m = std::uint16_t(1u << bit);
    // Programming can just turn a 1 into a 0. A bit that is already 0, or whose data is 1, is left
    // alone and gathers no count.
    if (!(cell & m) || (data & m)) continue;
    const int need = needed(address, bit);
    if (need < 0) continue;
    if (need <= 1) {
      cell &= std::uint16_t(~m);
      continue;
    }
    // Counts are kept for cells that need two pulses or more, keyed by address times 16 plus bit.
    // The entry goes when the cell is programmed.
    const std::uint64_t key = std::uint64_t(address) * 16 + std::uint64_t(bit);
    if (++counts_[key] >= need) {
      cell &= std::uint16_t(~m);
      counts_.erase(key);
    }
  }
}

// Call this on each change of levels. The first call with programming set starts the pulse and
// fixes address and data, later ones widen the voltage range, and the first one without it ends
// the pulse.
void SocketedEprom::program(std::uint64_t now, bool programming, std::uint32_t address, std::uint16_t data,
                            int vpp_mv) {
  if (programming && !pulse_) {
    pulse_ = Pulse{now, address, data, vpp_mv, vpp_mv};
  } else if (programming) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv);
  } else if (pulse_) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now - p.start_ns;
    if (rules.pulse(now, cells.pulse_rule(), kEpromVppPin, width, p.min_mv, p.max_mv)) cells.pulse(p.address, p.data, width);
  }
}

void SocketedEprom::check(std::uint64_t now, int vcc_mv, int vpp_mv, int logic_mv) {
  const std::array<int, 3> levels{vcc_mv, vpp_mv, logic_mv};
  // Unchanged levels skip the rules, so a repeated call costs little.
  if (checked_ && (*checked_)[0] == vcc_mv && (*checked_)[1] == vpp_mv && (*checked_)[2] == logic_mv) return;
  checked_ = levels;
  const int pins[] = {vpp_mv, logic_mv};
  rules.check(now, vcc_mv, pins);
}

void SocketedEprom::forward_new_breaches(Socket& socket, int s) {
  for (; forwarded_ < rules.breaches().size(); ++forwarded_) {
    // Works on a copy, so the name given for the socket doesn't alter the stored breach. Index 0
    // becomes socket 1.
    Breach b = rules.breaches()[forwarded_];
    b.part = "socket " + std::to_string(s + 1);
    socket.record(std::move(b));
  }
}

}  // namespace sim::chips
