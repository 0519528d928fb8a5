#include "sim/time_breakdown.hpp"

#include "sim/programmer.hpp"

namespace sim {

TimeMarks::TimeMarks(const SimulatedProgrammer& programmer)
    : p_(programmer),
      start_ns_(programmer.clock().peek_ns()),
      waited_ns_(programmer.clock().waited_ns()),
      reads_(programmer.clock().reads()),
      transfers_(programmer.transfers()),
      step_reads_(programmer.clock().step_reads()),
      step_waited_ns_(programmer.clock().step_waited_ns()),
      steps_(programmer.clock().step_waits()) {}

std::ostream& operator<<(std::ostream& out, const TimeLine& line) {
  return out << line.step << ": " << line.count << " x, " << line.ns << " ns";
}

std::uint64_t TimeMarks::elapsed_ns() const { return p_.clock().peek_ns() - start_ns_; }

std::vector<TimeLine> TimeMarks::lines() const {
  const VirtualClock& clock = p_.clock();
  std::vector<TimeLine> lines;
  for (const StepWaits& now : clock.step_waits()) {
    TimeLine line{std::string(now.step), now.count, now.ns};
    for (const StepWaits& before : steps_)
      if (before.step == now.step) line.count -= before.count, line.ns -= before.ns;
    if (line.count) lines.push_back(std::move(line));
  }
  const std::uint64_t named_waited = clock.step_waited_ns() - step_waited_ns_;
  if (const std::uint64_t other = clock.waited_ns() - waited_ns_ - named_waited) lines.push_back({kOtherWaits, 0, other});
  const std::uint64_t transfers = p_.transfers() - transfers_;
  const std::uint64_t reads = clock.reads() - reads_ - (clock.step_reads() - step_reads_);
  lines.push_back({kPortTransfers, transfers, transfers * p_.config().transfer_ns});
  lines.push_back({kClockReads, reads, reads * clock.read_cost_ns()});
  return lines;
}

}  // namespace sim
