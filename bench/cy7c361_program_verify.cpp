// Program plus verify of a CY7C361 from a random map of 5459 fuses on the simulated part.
// Reports the simulated time by step: the pulse trains the part carried out beside the
// sum the algorithm prescribes (0.3 ms a pulse: 40 a data byte of the arrays, 80 an
// architecture cell), the other waits (power-up, register shifts, power-down), the port
// transfers and the clock reads; and checks that the run takes less than one second of
// wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "cy7c361/driver.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/cy7c361.hpp"
#include "sim/programmer.hpp"

namespace {

bench_time::SimulatedTime run() {
  std::string error;
  bench_rig::Rig rig("cy7c361-pld", sim::chips::make_cy7c361_part("cy7c361", error),
                     {.config = bench_rig::dac_offsets("cy7c361-pld")});
  sim::chips::Cy7c361Part* chip = &rig.part;
  std::vector<std::uint8_t> map(cy7c361::kFuses), image(cy7c361::kFuses, '0');
  std::mt19937 random(1);
  for (auto& f : map) f = std::uint8_t(random() & 1 ? '1' : '0');
  cy7c361::Cy7c361Driver driver(rig.port(), image);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(map);
  const int verified = driver.verifyop(map);
  const double prescribed_ms = double(driver.pulses_given()) * 0.3, measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("cy7c361-pld CY7C361: %ld pulses, %.1f ms prescribed, %.1f ms carried out\n", driver.pulses_given(),
              prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "cy7c361-pld CY7C361 program plus verify", "cy7c361-pld", run);
}
