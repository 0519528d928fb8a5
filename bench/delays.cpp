// The delay set on the monotonic clock of the hardware backends: every delay from
// dly10u to dly50m, many calls each, timed call to return. Reports the minimum and
// median of each and checks that no call returns before its nominal time and that
// the median lies within 5 us of nominal below 1 ms and within 2% from 1 ms up.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/port_clock.hpp"
#include "port/delays.hpp"

namespace {

using port::DelayId;

constexpr const char* kNames[port::kFactorCount] = {
    "dly10u", "dly20u", "dly30u", "dly40u", "dly50u", "dly01m", "dly02m",
    "dly03m", "dly04m", "dly05m", "dly1m",  "dly2m",  "dly3m",  "dly4m",
    "dly5m",  "dly10m", "dly20m", "dly30m", "dly40m", "dly50m"};

// About 100 ms of calls a delay, at least 10 and at most 2000.
constexpr std::int64_t kBudgetNs = 100'000'000;

std::int64_t calls_for(DelayId id) {
  return std::clamp<std::int64_t>(kBudgetNs / port::nominal_ns(id), 10, 2000);
}

struct Result {
  DelayId id{};
  std::uint64_t min_ns = 0;
  std::uint64_t median_ns = 0;
  bool measured = false;

  bool pass() const {
    const std::uint64_t nominal = port::nominal_ns(id);
    const std::uint64_t allowed = nominal < 1'000'000 ? 5'000 : nominal / 50;
    return measured && min_ns >= nominal && median_ns - nominal <= allowed;
  }
};

void measure(benchmark::State& state, port::Delays& delays, Result& result) {
  std::vector<std::uint64_t> samples;
  samples.reserve(std::size_t(state.max_iterations));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    delays.run(result.id);
    const auto took = std::chrono::steady_clock::now() - start;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(took).count();
    samples.push_back(std::uint64_t(ns));
    state.SetIterationTime(double(ns) * 1e-9);
  }
  std::sort(samples.begin(), samples.end());
  result.min_ns = samples.front();
  result.median_ns = samples[samples.size() / 2];
  result.measured = true;
  state.counters["nominal_us"] = double(port::nominal_ns(result.id)) / 1000.0;
  state.counters["min_us"] = double(result.min_ns) / 1000.0;
  state.counters["median_us"] = double(result.median_ns) / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::MonotonicClock clock;
  port::TickWords words;
  const port::DelayProfile profile = port::always_reading_delays();  // the reference delay set
  words.FACT = profile.stored_factors();
  port::Delays delays(clock, words, profile);

  std::array<Result, port::kFactorCount> results;
  for (int i = 0; i < port::kFactorCount; ++i) {
    Result& r = results[std::size_t(i)];
    r.id = DelayId(i);
    benchmark::RegisterBenchmark(kNames[i], [&delays, &r](benchmark::State& s) { measure(s, delays, r); })
        ->Iterations(calls_for(r.id))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool all = true;
  for (const Result& r : results) {
    if (!r.measured) continue;  // filtered out
    const bool ok = r.pass();
    all = all && ok;
    std::printf("%s %-7s nominal %8.1f us  min %8.1f us  median %8.1f us\n", ok ? "PASS" : "FAIL",
                kNames[int(r.id)], double(port::nominal_ns(r.id)) / 1000.0, double(r.min_ns) / 1000.0,
                double(r.median_ns) / 1000.0);
  }
  std::printf("%s: delay set %s\n", all ? "PASS" : "FAIL",
              all ? "never early, medians within 5 us (under 1 ms) and 2% (from 1 ms)"
                  : "out of bounds");
  return all ? 0 : 1;
}
