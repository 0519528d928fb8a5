// Program plus verify of an ATV 2500B (12-bit cell words, 0.55 ms pulse units) and of an
// ATV 5000 (13-bit words of the block layout, 0.1 ms strobes) on simulated parts from
// random fuse maps. Reports the simulated time by step: the pulses the part carried out
// beside the sum the algorithm prescribes for a part that takes every cell at its first
// pulse (one unit, then three as over-program, for every word with a bit to program),
// the other waits, the port transfers and the clock reads; wall time under two seconds.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "atv/cells_2500.hpp"
#include "atv/driver_2500.hpp"
#include "atv/driver_5000.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/atv2500.hpp"
#include "sim/chips/cpld-jedec/atv5000.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  bool atv2500;
  double wall_limit_s;
};

bench_time::SimulatedTime run_2500() {
  std::string error;
  bench_rig::Rig rig("plv2500-pld", sim::chips::make_atv2500("atv2500b", error),
                     {.config = bench_rig::dac_offsets("plv2500-pld")});
  sim::chips::Atv2500Chip* chip = &rig.part;
  std::vector<std::uint8_t> fuses(atv::kAtv2500Buffer, '0'), read(fuses.size(), '0');
  std::mt19937 random(1);
  const atv::Atv2500Geometry g = atv::atv2500_geometry(0, 1);
  for (std::uint32_t f = 0; f < g.end(); ++f) fuses[f] = random() & 1 ? '1' : '0';
  atv::Atv2500Driver driver(rig.port(), 0, 1);
  std::size_t words = 0;
  for (const atv::CellWord& w : atv::atv2500_words(g)) words += atv::gather(w, fuses.data(), fuses.size()) != 0;

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(fuses);
  const int verified = driver.verifyop(fuses, read);
  const double prescribed_ms = double(words) * 4 * 0.55, measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("plv2500-pld ATV 2500B: %zu words pulsed, %d pulses, %.1f ms prescribed, %.1f ms carried out\n", words,
              chip->program_pulses(), prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime run_5000() {
  std::string error;
  bench_rig::Rig rig("plv5000-pld", sim::chips::make_atv5000("atv5000", error),
                     {.config = bench_rig::dac_offsets("plv5000-pld")});
  sim::chips::Atv5000Chip* chip = &rig.part;
  const atv::Layout5000& l = atv::layout_5000(false);
  std::vector<std::uint8_t> bits((l.fuses + 7) / 8, 0), read(bits.size(), 0);
  std::mt19937 random(1);
  for (std::uint32_t f = 0; f < l.fuses; ++f)
    if (random() & 1) bits[f / 8] = std::uint8_t(bits[f / 8] | 1u << (f % 8));
  atv::Atv5000Driver driver(rig.port(), false);
  std::size_t words = 0;
  for (const atv::Word5000& w : l.words) words += atv::gather(w, bits.data(), bits.size()) != 0;

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(bits);
  const int verified = driver.verifyop(bits, read);
  const double prescribed_ms = double(words) * 4 * 0.1, measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("plv5000-pld ATV 5000: %zu words pulsed, %d pulses, %.1f ms prescribed, %.1f ms carried out\n", words,
              chip->program_pulses(), prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime run_case(const Case& c) { return c.atv2500 ? run_2500() : run_5000(); }

constexpr Case kCases[] = {{"plv2500-pld ATV 2500B", true, 2.0}, {"plv5000-pld ATV 5000", false, 2.0}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "ATV 2500B and ATV 5000 program plus verify");
}
