// Program plus verify of an ispGAL22V10 from a random map of 5892 fuses on the simulated
// part. Reports the simulated time by step: the pulses the part carried out beside those
// the algorithm prescribes (one 100 ms erase, 45 row and one architecture pulse of
// 80 ms), the other waits (power-up and power-down around each operation, the 10 us
// steps), the port transfers and the clock reads; and checks that the run takes less
// than one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "atf22v10/isp_ops.hpp"
#include "atf22v10/module.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/pld/isp_gal.hpp"
#include "sim/programmer.hpp"

namespace {

constexpr double kPrescribedMs = 100 + 46 * 80;

bench_time::SimulatedTime run() {
  std::string error;
  bench_rig::Rig rig("atf22v10-pld", sim::chips::make_isp_gal("ispgal22v10", error),
                     {.config = bench_rig::dac_offsets("atf22v10-pld")});
  sim::chips::IspGalChip* chip = &rig.part;
  const atf22v10::Layout layout = atf22v10::layout(*atf22v10::type_row(atf22v10::kLattice, 1), atf22v10::kIspGal22v10);
  std::vector<std::uint8_t> map(layout.fuse_count), work(layout.fuse_count);
  std::mt19937 random(1);
  for (auto& f : map) f = std::uint8_t(random() & 1 ? '1' : '0');
  atf22v10::IspOperations isp(rig.port(), layout);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = isp.progop(map);
  const int read = isp.readop(work);
  const int verified = atf22v10::compare(layout, work, map).code;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("atf22v10-pld ispGAL22V10: %zu program pulses and %d erase, %.1f ms prescribed, %.1f ms carried out\n",
              chip->programmed_rows().size(), chip->erase_pulses(), kPrescribedMs, measured_ms);
  bench_time::SimulatedTime o = measure.done(kPrescribedMs, measured_ms);
  o.ok = programmed == 0 && read == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "atf22v10-pld ispGAL22V10 program plus verify", "atf22v10-pld", run);
}
