#pragma once
// Where a stretch of the simulated programmer's virtual time went, step by step: each
// named wait (the delay routines, the pulse floors) with its own clock read, the waits
// nothing named, the port transfers and the other clock reads. Virtual time moves only
// by these, so the lines sum to the time elapsed to the nanosecond.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "sim/virtual_clock.hpp"

namespace sim {

class SimulatedProgrammer;

struct TimeLine {
  std::string step;
  std::uint64_t count = 0, ns = 0;
  friend bool operator==(const TimeLine&, const TimeLine&) = default;
};
// "step: count x, ns ns", for a test's report.
std::ostream& operator<<(std::ostream& out, const TimeLine& line);

inline constexpr const char* kOtherWaits = "other waits";
inline constexpr const char* kPortTransfers = "port transfers";
inline constexpr const char* kClockReads = "clock reads";

// The marks taken when the stretch starts.
class TimeMarks {
 public:
  explicit TimeMarks(const SimulatedProgrammer& programmer);

  std::uint64_t elapsed_ns() const;
  // The steps with a count since the marks, named waits first in the order the clock
  // first saw them; other waits only when some wait was not named.
  std::vector<TimeLine> lines() const;

 private:
  const SimulatedProgrammer& p_;
  std::uint64_t start_ns_, waited_ns_, reads_, transfers_, step_reads_, step_waited_ns_;
  std::vector<StepWaits> steps_;
};

}  // namespace sim
