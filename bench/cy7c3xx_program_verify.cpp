// Program plus verify of a CY7C330 (byte-wide words) and of a CY7C375 (row and column
// bytes, with its erase and counter) on simulated parts from random fuse maps. Reports
// the simulated time by step: the pulses the part carried out beside the sum the
// algorithm prescribes for a part that takes every cell at its first pulse, the other
// waits (power-up, settling, the reads' strobes, power-down), the port transfers and the
// clock reads; and checks that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "cy7c330/driver.hpp"
#include "cy7c370/driver.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/cy7c33x.hpp"
#include "sim/chips/cpld-jedec/cy7c37x.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  bool cy7c330;
};

// Every word one try of 0.4 ms and its over-program pulse of (factor + 1) x 0.2 ms.
double cy7c330_prescribed_ms() {
  double ms = 0;
  for (const cy7c330::Word& w : cy7c330::byte_words(0)) ms += 0.4 + (w.over_factor + 1) * 0.2;
  return ms;
}

bench_time::SimulatedTime run_330() {
  std::string error;
  bench_rig::Rig rig("cy7c330-pld", sim::chips::make_cy33x("cy7c330", error),
                     {.config = bench_rig::dac_offsets("cy7c330-pld")});
  sim::chips::Cy33xChip* chip = &rig.part;
  std::vector<std::uint8_t> fuses(cy7c330::geometry(0).total()), work(fuses.size());
  std::mt19937 random(1);
  for (auto& f : fuses) f = std::uint8_t(random() & 1 ? '1' : '0');
  cy7c330::Cy33xDriver driver(rig.port(), 0);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(fuses);
  const int verified = driver.verifyop(fuses, work);
  const double prescribed_ms = cy7c330_prescribed_ms(), measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("cy7c330-pld CY7C330: %zu words, %d pulses, %.1f ms prescribed, %.1f ms carried out\n",
              cy7c330::byte_words(0).size(), chip->program_pulses(), prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

constexpr int kCy7c375 = 4;

bench_time::SimulatedTime run_375() {
  std::string error;
  bench_rig::Rig rig("cy7c370-cpld", sim::chips::make_cy37x("cy7c375", error),
                     {.config = bench_rig::dac_offsets("cy7c370-cpld")});
  sim::chips::Cy37xChip* chip = &rig.part;
  const cy7c370::Geometry g = cy7c370::geometry(kCy7c375);
  std::vector<std::uint8_t> map(8192, 0), work(8192, 0);
  std::mt19937 random(1);
  for (std::uint32_t b = 0; b < g.blocks; ++b)
    for (std::uint32_t f = b * g.span(); f < b * g.span() + g.array(); ++f)
      if (random() & 1) map[f / 8] = std::uint8_t(map[f / 8] | 1u << (f % 8));
  map[g.user_id_byte()] = 0x5A;
  cy7c370::Cy37xDriver driver(rig.port(), kCy7c375);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(map);
  const int verified = driver.verifyop(map, work);
  // The erase; two pulses of 0.4 ms for every array byte, for the counter's one bit and
  // for each of the user ID's four bits.
  const double bytes = double(g.rows) * 11 * g.blocks;
  const double prescribed_ms = 1000.0 + (bytes + 1 + 4) * 2 * 0.4;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("cy7c370-cpld CY7C375: %d program and %d erase pulses, %.1f ms prescribed, %.1f ms carried out\n",
              chip->program_pulses(), chip->erase_pulses(), prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime run_case(const Case& c) { return c.cy7c330 ? run_330() : run_375(); }

constexpr Case kCases[] = {{"cy7c330-pld CY7C330", true}, {"cy7c370-cpld CY7C375", false}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "CY7C330 and CY7C375 program plus verify");
}
