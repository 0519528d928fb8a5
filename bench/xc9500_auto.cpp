// AUTO (blank check, erase, program, verify, read security) on a programmed XC95108 on the
// simulated programmer. Reports the simulated time of each step and of the run beside the
// sum of the pulses the algorithm prescribes (two 150 ms erase pulses, a 0.1 ms pulse for
// every image byte that is not FFh, a 0.1 ms pulse for every read-protect byte), the
// pulses the part carried out, the other waits, the port transfers and the clock reads;
// and checks that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "platform/port_trace.hpp"
#include "port/port.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "sim/programmer.hpp"
#include "xc9500/driver.hpp"
#include "xc9500/image.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kType = 2;  // XC95108/F (PLCC  84)
constexpr const char* kSteps[] = {"blank check", "erase", "program", "verify", "read security"};

struct Outcome {
  bench_time::SimulatedTime time;
  double step_ms[5] = {};
};

Outcome auto_run() {
  std::string error;
  bench_rig::Rig rig("cpld-xc9500", sim::chips::make_xc9500("xc95108:programmed", error),
                     {.config = bench_rig::dac_offsets("cpld-xc9500")});
  sim::chips::Xc9500Chip& chip = rig.part;
  const xc9500::Xc9500TypeRow& row = *xc9500::type_tables().row(0, kType);
  const xc9500::DeviceClass c = xc9500::class_of(kType);
  xc9500::Xc9500Driver driver(rig.port(), c);
  std::vector<std::uint8_t> image(xc9500::kBufferBytes), read_back(xc9500::kBufferBytes);
  std::mt19937 random(1);
  for (auto& b : image) b = std::uint8_t(random());
  xc9500::set_fixed_fuses(image, row.size, c);
  const xc9500::Images m{image, read_back, row.size};
  int programmed_bytes = 0;
  for (std::uint32_t a = 0; a < row.size; ++a) programmed_bytes += image[a] != 0xFF;

  Outcome o;
  const bench_time::Measure measure(rig.programmer);
  std::uint64_t mark = rig.programmer.clock().peek_ns();
  auto timed = [&](int step, int result) {
    o.step_ms[step] = double(rig.programmer.clock().peek_ns() - mark) / 1e6;
    mark = rig.programmer.clock().peek_ns();
    return result;
  };
  const int blank = timed(0, driver.blankop(m));
  const int erased = timed(1, driver.eraseop(m));
  const int programmed = timed(2, driver.progop(m));
  const int verified = timed(3, driver.verifyop(m));
  const int secured = timed(4, driver.rdprotop());
  const auto read_protect = xc9500::class_tables(c).read_protect.size();
  const double measured_ms = double(chip.pulse_ns()) / 1e6;
  o.time = measure.done(2 * 150.0 + 0.1 * programmed_bytes + 0.1 * double(read_protect), measured_ms);
  o.time.ok = blank == 1 && erased == 0 && programmed == 0 && verified == 0 && secured == 0 &&
              rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Outcome out;
  benchmark::RegisterBenchmark("xc95108_auto", [&out](benchmark::State& state) {
    for (auto _ : state) {
      out = auto_run();
      state.SetIterationTime(out.time.wall_s);
    }
    bench_time::counters(state, out.time, "the auto run did not pass");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!out.time.ran) return 0;
  const bool pass = bench_time::report("cpld-xc9500 XC95108 AUTO", out.time);
  for (int s = 0; s < 5; ++s) std::printf("  %-14s %10.1f ms\n", kSteps[s], out.step_ms[s]);
  return pass ? 0 : 1;
}
