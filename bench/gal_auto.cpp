// One auto run (blank check, erase where needed, program, verify, security fuse) of four
// GAL16V8 and of four GAL20V8 parts on the simulated gang adaptor. Reports the run's
// simulated time by step: the pulses the parts carried out (beside those the algorithm
// code prescribes), the other waits of the sequences (power-up, settling, power-down),
// the port transfers and the clock reads of the delay loops; and checks that the whole
// run takes less than one second of wall time. Every later family's benchmark reports
// the same breakdown.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "gal16v8/module.hpp"
#include "operations/gang_report.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/pld/gal_catalog.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

// One run from fresh parts; the blank check finds them blank, so no erase step.
bench_time::SimulatedTime auto_run(const std::string& deliverable, const std::string& chips) {
  bench_rig::Rig rig(deliverable, sim::chips::make_gal_gang(chips), bench_rig::kScreen);
  sim::chips::GalGang& parts = rig.part;
  console::Buffer buffer(std::vector<std::uint8_t>(16384, '0'), {0x2000, 0});
  console::Buffer work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0});
  device::Selection selection;
  selection.typno = 1;
  auto module = gal16v8::make_gal_module(deliverable, {rig.port(), rig.console(), buffer, work, selection});
  const gal16v8::FuseLayout f = module->layout();
  std::mt19937 random(1);
  for (int n = 0; n < f.fusecount; ++n) buffer.WriteToBuffer(random() & 1 ? '1' : '0', std::uint32_t(n));

  const bench_time::Measure measure(rig.programmer);
  auto step = [&](device::Op op, int row) {
    operations::GangReport report(rig.console(), row);
    return module->operate(op, device::SocketRow{row, &report});
  };
  module->extrow_get();
  int blank = step(device::Op::Blank, 14);
  module->extrow_get();
  if (blank != 0) blank = step(device::Op::Erase, 14);
  const int programmed = step(device::Op::Program, 15);
  const int verified = step(device::Op::Verify, 16);
  const int secured = step(device::Op::Security, 17);
  const gal16v8::AlgorithmClass c = module->driver().algo_class;
  // The program step's erase, the rows, the UES and the architecture row, the security pulse.
  const double prescribed_ms = double(c.erase_ms + (f.cols + 2) * c.pulse_ms + c.pulse_ms);
  const double measured_ms = double(parts.chip(0)->pulse_ns()) / 1e6;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = blank == 0 && programmed == 0 && verified == 0 && secured == 0 && rig.programmer.breaches().empty();
  return o;
}

void run(benchmark::State& state, const std::string& deliverable, const std::string& chips,
         bench_time::SimulatedTime& out) {
  for (auto _ : state) {
    out = auto_run(deliverable, chips);
    state.SetIterationTime(out.wall_s);
  }
  bench_time::counters(state, out, "the auto run did not pass on every socket");
}

}  // namespace

int main(int argc, char** argv) {
  bench_time::SimulatedTime v16, v20;
  benchmark::RegisterBenchmark("gal16v8_auto_4_sockets", [&v16](benchmark::State& s) {
    run(s, "gal16v8-pld", "gal16v8:a,a,a,a", v16);
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("gal20v8_auto_4_sockets", [&v20](benchmark::State& s) {
    run(s, "gal20v8-pld", "gal20v8:a,a,a,a", v20);
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  bool all = true;
  for (const auto& [name, o] : {std::pair{"gal16v8-pld", &v16}, {"gal20v8-pld", &v20}}) {
    if (!o->ran) continue;
    all = bench_time::report(name, *o) && all;
  }
  std::printf("%s: one auto run of four parts %s\n", all ? "PASS" : "FAIL",
              all ? "passes every socket in under one second of wall time" : "failed or took a second or more");
  return all ? 0 : 1;
}
