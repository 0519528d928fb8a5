// Program plus verify of a MACH465 on the simulated part through its test port, from a
// random fuse map. Reports the simulated time by step: the program-strobe pulses the
// part carried out beside the sum of the pulses the algorithm prescribes (0.9 ms a
// count: erase 99, clearing 99, 50 for each of the 82 columns, the 4 special rows and
// the user-code row) and the TCK periods (two port transfers each, counted among the
// transfers), the other waits (power-up, settling, power-down), the port transfers and
// the clock reads; and checks that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "mach/operations.hpp"
#include "sim/chips/cpld-jedec/mach_jtag.hpp"
#include "sim/programmer.hpp"

namespace {

constexpr int kMach465 = 9;

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("mach-cpld", sim::chips::blank_mach_jtag(*sim::chips::mach_jtag_kind("mach465")));
  sim::chips::MachJtagChip& chip = rig.part;
  const mach::Geometry g = mach::geometry(kMach465);
  std::vector<std::uint8_t> buffer((g.buffer_fuses + 7) / 8), compare(buffer.size());
  std::mt19937 random(1);
  for (auto& b : buffer) b = std::uint8_t(random());
  mach::MachOperations ops(rig.port(), kMach465);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop({buffer});
  const int verified = ops.verifyop({buffer}, {compare});
  const double measured_ms = double(chip.pulse_ns()) / 1e6;
  const int counts = 99 + 99 + 50 * (g.addrlen + 4 + 1);
  const double tck_ms = double(chip.tap().rising_edges()) * 2 * double(rig.programmer.config().transfer_ns) / 1e6;
  bench_time::SimulatedTime o = measure.done(counts * 0.9, measured_ms);
  std::printf("MACH465: %d strobe pulses, %.1f ms prescribed, %.1f ms carried out; beside them %llu TCK periods, "
              "%.1f ms of the port transfers\n",
              chip.program_pulses() + chip.erase_pulses(), counts * 0.9, measured_ms,
              static_cast<unsigned long long>(chip.tap().rising_edges()), tck_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  bench_time::SimulatedTime out;
  benchmark::RegisterBenchmark("mach465_program_verify", [&out](benchmark::State& state) {
    for (auto _ : state) {
      out = program_verify();
      state.SetIterationTime(out.wall_s);
    }
    bench_time::counters(state, out, "program or verify failed");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const bool pass = out.ran && bench_time::report("mach-cpld MACH465", out);
  return pass ? 0 : 1;
}
