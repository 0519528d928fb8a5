// One gang program plus verify of four PEEL22CV10Z and four PEEL18CV8 parts on their
// simulated four-socket adaptors. Reports the simulated time by step beside the pulses
// the drivers prescribe (10 ms a group and column, the 22CV10's erase 100 ms), and
// checks that each takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"

#include "peel/cv10_driver.hpp"
#include "peel/cv8_driver.hpp"
#include "sim/chips/pld/peel18cv8.hpp"
#include "sim/chips/pld/peel22cv10.hpp"

namespace {

template <class Gang, class Driver>
bench_time::SimulatedTime program_and_verify(const char* deliverable, std::unique_ptr<Gang> chips, int type,
                                             double prescribed_ms) {
  bench_rig::Rig rig(deliverable, std::move(chips), {.config = bench_rig::dac_offsets(deliverable)});
  Gang& gang = rig.part;
  console::Buffer map(std::vector<std::uint8_t>(peel::kImageBytes, '1'), {0x2000, 0});
  console::Buffer work(std::vector<std::uint8_t>(peel::kImageBytes, '1'), {0x3000, 0});
  const peel::Program program = *peel::program_of(deliverable);
  const peel::Layout layout = peel::layout_of(program, *peel::type_tables(program).row(0, type), 0);
  std::mt19937 random(1);
  for (int n = 0; n < layout.fuse_count(); ++n) map.WriteToBuffer(random() & 1 ? '1' : '0', std::uint32_t(n));
  Driver driver(rig.port(), map, work);

  const bench_time::Measure measure(rig.programmer);
  driver.progop(layout);
  driver.verifyop(layout);
  bool passed = true;
  for (const peel::SocketRecord& r : driver.records()) passed = passed && !r.fail;
  const double pulses_ms = double(gang.chip(0)->pulse_ns()) / 1e6;
  bench_time::SimulatedTime t = measure.done(prescribed_ms, pulses_ms);
  t.ok = passed && rig.programmer.breaches().empty();
  return t;
}

bench_time::SimulatedTime peel22cv10() {
  // The erase, 17 groups x 44 columns, 10 macrocells, the zero bit and 3 signature bytes.
  return program_and_verify<sim::chips::Peel22cv10Gang, peel::Cv10Driver>(
      "peel22cv10", sim::chips::make_peel22cv10_gang("peel22:z,z,z,z"), 1, 100.0 + (17 * 44 + 10 + 1 + 3) * 10.0);
}

bench_time::SimulatedTime peel18cv8() {
  // 10 groups x 37 columns; its program screen erases on its own.
  return program_and_verify<sim::chips::Peel18cv8Gang, peel::Cv8Driver>(
      "peel18cv8", sim::chips::make_peel18cv8_gang("peel18:cv8,cv8,cv8,cv8"), 0, 10 * 37 * 10.0);
}

}  // namespace

int main(int argc, char** argv) {
  struct Case {
    const char* name;
    bench_time::SimulatedTime (*run)();
  } cases[] = {{"peel22cv10z_program_verify_4_sockets", peel22cv10}, {"peel18cv8_program_verify_4_sockets", peel18cv8}};
  std::vector<bench_time::SimulatedTime> outcomes(std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    benchmark::RegisterBenchmark(cases[i].name, [&c = cases[i], &out = outcomes[i]](benchmark::State& state) {
      for (auto _ : state) {
        out = c.run();
        state.SetIterationTime(out.wall_s);
      }
      bench_time::counters(state, out, "program and verify did not pass on every socket");
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool all = true;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    if (outcomes[i].ran) all = bench_time::report(cases[i].name, outcomes[i]) && all;
  std::printf("%s: one program plus verify of four parts %s\n", all ? "PASS" : "FAIL",
              all ? "passes every socket in under one second of wall time" : "failed or took a second or more");
  return all ? 0 : 1;
}
