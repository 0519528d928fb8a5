#pragma once
// The breakdown every device benchmark reports: a run's simulated time as the pulses the
// parts carried out (beside those the algorithm prescribes), the other waits, the port
// transfers and the clock reads; and its wall time, which must stay under one second
// (or the bound a benchmark names).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

#include "sim/programmer.hpp"

namespace bench_time {

struct SimulatedTime {
  double wall_s = 0, simulated_ms = 0, prescribed_ms = 0, measured_ms = 0;
  double other_waits_ms = 0, transfers_ms = 0, polling_ms = 0;
  bool ok = false, ran = false;
};

// Marks taken when the measured run starts.
class Measure {
 public:
  explicit Measure(sim::SimulatedProgrammer& p)
      : p_(p),
        start_ns_(p.clock().peek_ns()),
        waited_(p.clock().waited_ns()),
        reads_(p.clock().reads()),
        transfers_(p.transfers()),
        wall_(std::chrono::steady_clock::now()) {}

  // The breakdown so far; waits_not_pulses_ms: of the waits, the part the pulses took.
  SimulatedTime done(double prescribed_ms, double measured_ms, double pulse_waits_ms) const {
    SimulatedTime t;
    t.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count();
    t.simulated_ms = double(p_.clock().peek_ns() - start_ns_) / 1e6;
    t.prescribed_ms = prescribed_ms;
    t.measured_ms = measured_ms;
    t.other_waits_ms = double(p_.clock().waited_ns() - waited_) / 1e6 - pulse_waits_ms;
    t.transfers_ms = double(p_.transfers() - transfers_) * double(p_.config().transfer_ns) / 1e6;
    t.polling_ms = double(p_.clock().reads() - reads_) * double(p_.config().clock_read_ns) / 1e6;
    t.ran = true;
    return t;
  }

 private:
  sim::SimulatedProgrammer& p_;
  std::uint64_t start_ns_, waited_, reads_, transfers_;
  std::chrono::steady_clock::time_point wall_;
};

inline void counters(benchmark::State& state, const SimulatedTime& t, const char* failure) {
  state.counters["simulated_ms"] = t.simulated_ms;
  state.counters["prescribed_pulses_ms"] = t.prescribed_ms;
  state.counters["measured_pulses_ms"] = t.measured_ms;
  state.counters["other_waits_ms"] = t.other_waits_ms;
  state.counters["transfers_ms"] = t.transfers_ms;
  state.counters["polling_ms"] = t.polling_ms;
  if (!t.ok) state.SkipWithError(failure);
}

// The PASS or FAIL line of a run; true when it passed in under `wall_bound_s` of wall
// time (one second unless the benchmark names its own).
inline bool report(const char* name, const SimulatedTime& t, double wall_bound_s = 1.0) {
  const bool pass = t.ok && t.wall_s < wall_bound_s;
  std::printf("%s %s: simulated %.1f ms = pulses %.1f ms (prescribed %.1f ms) + other waits %.1f ms + "
              "port transfers %.1f ms + polling %.1f ms; wall %.3f s\n",
              pass ? "PASS" : "FAIL", name, t.simulated_ms, t.measured_ms, t.prescribed_ms, t.other_waits_ms,
              t.transfers_ms, t.polling_ms, t.wall_s);
  return pass;
}

// The main of a benchmark of one run: `run` three times under Google Benchmark, then its
// PASS or FAIL line; the exit code.
template <class Run>
int run_and_report(int argc, char** argv, const char* benchmark_name, const char* program, Run run,
                   double wall_bound_s = 1.0) {
  SimulatedTime out;
  benchmark::RegisterBenchmark(benchmark_name, [&out, &run](benchmark::State& state) {
    for (auto _ : state) {
      out = run();
      state.SetIterationTime(out.wall_s);
    }
    counters(state, out, "program or verify failed");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return out.ran && report(program, out, wall_bound_s) ? 0 : 1;
}

// A case's own wall-time bound (`wall_limit_s`), else one second.
template <class Case>
double wall_bound(const Case& c) {
  if constexpr (requires { c.wall_limit_s; })
    return c.wall_limit_s;
  else
    return 1.0;
}

// Registers one benchmark a case (three iterations of `run`, which returns the case's
// breakdown; one for a case with its own bound, a long run), runs them, prints each case's
// line and the closing PASS or FAIL line, and returns main's exit code. Case needs a `name`.
template <class Case, class Run>
int run_cases(int argc, char** argv, std::span<const Case> cases, Run run, const char* failure, const char* what) {
  std::vector<SimulatedTime> outcomes(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    constexpr bool long_run = requires(const Case& c) { c.wall_limit_s; };
    benchmark::RegisterBenchmark(cases[i].name, [&c = cases[i], &out = outcomes[i], &run, failure](benchmark::State& state) {
      for (auto _ : state) {
        out = run(c);
        state.SetIterationTime(out.wall_s);
      }
      counters(state, out, failure);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(long_run ? 1 : 3);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool all = true;
  for (std::size_t i = 0; i < cases.size(); ++i)
    if (outcomes[i].ran) all = report(cases[i].name, outcomes[i], wall_bound(cases[i])) && all;
  std::printf("%s: %s %s\n", all ? "PASS" : "FAIL", what,
              all ? "passes every case within its wall-time bound" : "failed or went over its wall-time bound");
  return all ? 0 : 1;
}

}  // namespace bench_time
