/*
 * Applies cell faults to programming pulses: too short a pulse doesn't count, a stuck cell doesn't
 * program, and a slow cell needs two pulses.
 */
#include "sim/chips/toolkit/cell_pulses.hpp"

#include <algorithm>
#include <utility>

namespace sim::chips {

FaultPlaces cell_fault_places(CellFaults& faults) {
  return {{}, cells_in(faults.stuck), cells_in(faults.slow), pulse_ms_in(faults.pulse_ms), {}};
}

// The row field is checked against columns and the bit field against rows: 5.3 fits 6 columns and
// 4 rows.
bool faults_within(const CellFaults& f, int columns, int rows) {
  for (const auto* list : {&f.stuck, &f.slow})
    for (const Cell& c : *list)
      if (c.row >= columns || c.bit >= rows) return false;
  return true;
}

CellPulses::CellPulses(CellFaults faults) : faults_(std::move(faults)), slow_pulses_(faults_.slow.size(), 0) {}

bool CellPulses::count(std::uint64_t width_ns) {
  constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
  // Without a fault the limit is 100 us, and a width equal to the limit counts.
  const std::uint64_t shortest = faults_.pulse_ms ? std::uint64_t(*faults_.pulse_ms) * kMs : 100 * kUs;
  if (width_ns < shortest) return false;
  ++pulses_;
  pulse_ns_ += width_ns;
  return true;
}

bool CellPulses::programs(Cell at) {
  if (std::find(faults_.stuck.begin(), faults_.stuck.end(), at) != faults_.stuck.end()) return false;
  const auto slow = std::find(faults_.slow.begin(), faults_.slow.end(), at);
  // Asking about a slow cell counts as a pulse, so call this once per cell and pulse.
  return slow == faults_.slow.end() || ++slow_pulses_[std::size_t(slow - faults_.slow.begin())] >= 2;
}

}  // namespace sim::chips
