#pragma once
// What the MAX 5000 and EPS464 cell models share: the faults of a part's cells and the
// programming pulses that act on them. A pulse acts when it lasts at least what the part
// needs (pulse=MS, else 0.1 ms); a stuck cell never programs, a slow one only from its
// second acting pulse on.

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/part_description.hpp"

namespace sim::chips {

struct CellFaults {
  std::optional<int> pulse_ms;
  std::vector<Cell> stuck, slow;  // Cell{column, row}
};

// The places of a description's cell faults and the pulse the part needs
// (sim/part_description.hpp); the identification is the model's own, security none.
FaultPlaces cell_fault_places(CellFaults& faults);
// Whether every stuck and slow cell lies within columns 0..columns-1, rows 0..rows-1.
bool faults_within(const CellFaults& f, int columns, int rows);

class CellPulses {
 public:
  explicit CellPulses(CellFaults faults);

  // Counts a pulse of `width_ns` that acts; false for one too short for the part.
  bool count(std::uint64_t width_ns);
  // Whether an acting pulse programs the cell.
  bool programs(Cell at);

  int pulses() const { return pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  CellFaults faults_;
  std::vector<int> slow_pulses_;  // per slow cell
  int pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

}  // namespace sim::chips
