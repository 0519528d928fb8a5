// Program plus verify of a full PML2852 and PML2552 map (51624 random fuses) on the
// simulated part. Reports the simulated time by step: the pulses the part carried out
// beside the prescribed sum (10 ms for every written word), the other waits (power-up,
// settling, power-down), the port transfers and the clock reads; and checks that each
// run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "console/buffer.hpp"
#include "pml/driver.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/pld/pml.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  const char* deliverable;
  const char* model;
};

bench_time::SimulatedTime run_case(const Case& c) {
  bench_rig::Rig rig(c.deliverable, sim::chips::blank_pml_part(c.model),
                     {.config = bench_rig::dac_offsets(c.deliverable)});
  sim::chips::PmlPart* chip = &rig.part;
  std::vector<std::uint8_t> fuses(61440, '0');
  std::mt19937 random(1);
  for (std::uint32_t f = 0; f < pml::kFuses; ++f) fuses[f] = std::uint8_t(random() & 1 ? '1' : '0');
  console::Buffer work(fuses, {0x3000, 0});
  pml::PmlDriver driver(rig.port(), work,
                        std::string(c.deliverable) == "pml2552-pld" ? pml::pml2552() : pml::pml2852());

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop();
  const int verified = driver.verifyop();
  const double prescribed_ms = double(driver.words_written()) * 10.0, measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("%s: %ld words, %.1f ms prescribed, %.1f ms carried out\n", c.name, driver.words_written(), prescribed_ms,
              measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

constexpr Case kCases[] = {{"pml2852-pld PML2852", "pml2852-pld", "pml2852"},
                           {"pml2552-pld PML2552", "pml2552-pld", "pml2552"}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "PML2852 and PML2552 program plus verify");
}
