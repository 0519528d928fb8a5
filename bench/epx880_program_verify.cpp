// Program plus verify of an EPX880QC132 on the simulated part through its test port,
// from a random fuse map. Reports the simulated time by step: the pulses the part
// carried out (the erase's preparations and erase, then the program shots) beside the
// sum the algorithm prescribes (1120 preparations of 0.4 ms, the erase's rounds of
// 30.1 ms until its status came, 1080 shots of 0.3 ms), the status polls and the TCK
// periods (two port transfers each, counted among the transfers), the other waits
// (power-up, settling, power-down), the port transfers and the clock reads; and checks
// that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "epx/driver.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/epx.hpp"
#include "sim/programmer.hpp"

namespace {

constexpr int kEpx880Qc132 = 11;

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("epx780-cpld", sim::chips::blank_epx(*sim::chips::epx_kind("epx880q")),
                     {.config = bench_rig::dac_offsets("epx780-cpld")});
  sim::chips::EpxChip& chip = rig.part;
  device::Selection selection;
  selection.mfgno = epx::kAltera;
  selection.typno = kEpx880Qc132;
  epx::EpxDriver driver(rig.port(), selection);
  const epx::Geometry g = driver.geometry();
  std::vector<std::uint8_t> buffer(g.total()), work(g.total(), '0');
  std::mt19937 random(1);
  for (auto& f : buffer) f = (random() & 1) ? '1' : '0';

  const bench_time::Measure measure(rig.programmer);
  const std::uint64_t edges_before = chip.tap().rising_edges();
  const int programmed = driver.progop(buffer);
  const int verified = driver.verifyop(work, buffer);
  const double measured_ms = double(chip.pulse_ns()) / 1e6;
  const int shots = g.cfbs / 2 * epx::kRows * 5;
  const int erase_rounds = int((sim::chips::kEpxEraseNs + 30'099'999) / 30'100'000);
  const double prescribed_ms = 1120 * 0.4 + erase_rounds * 30.1 + shots * 0.3;
  const std::uint64_t edges = chip.tap().rising_edges() - edges_before;
  const double tck_ms = double(edges) * 2 * double(rig.programmer.config().transfer_ns) / 1e6;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  std::printf("EPX880QC132: %d program shots and %d erase, %.1f ms prescribed, %.1f ms carried out; "
              "%d status polls at least; beside them %llu TCK periods, %.1f ms of the port transfers\n",
              chip.program_pulses(), chip.erases(), prescribed_ms, measured_ms, shots + 1120 + erase_rounds,
              static_cast<unsigned long long>(edges), tck_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "epx880_program_verify", "epx780-cpld EPX880QC132", program_verify);
}
