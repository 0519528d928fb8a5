// Program plus verify of a MACH5-512 (167401 fuses) on the simulated part through its
// test port, from a random fuse map. Reports the simulated time by step: the program
// and erase pulses the part carried out in Run-Test/Idle beside the sum of the pulses
// the algorithm prescribes (0.9 ms a count: erase 99, the blank-data pass 100, 50 for
// each of the 77 columns and the 48 level-3 loads) and the TCK periods (two port
// transfers each, counted among the transfers), the other waits (power-up, settling,
// power-down), the port transfers and the clock reads; and checks that the run takes
// less than two seconds of wall time.

#include <random>
#include <vector>

#include "mach5/operations.hpp"
#include "sim/chips/cpld-jedec/mach5.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kMach5_512 = 11;

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("cpld-mach5", sim::chips::blank_mach5(*sim::chips::mach5_kind("mach5-512")));
  sim::chips::Mach5Chip& chip = rig.part;
  const mach5::Geometry g = mach5::geometry(kMach5_512);
  std::vector<std::uint8_t> buffer((g.fuse_total + 7) / 8), work(buffer.size());
  std::mt19937 random(1);
  for (auto& b : buffer) b = std::uint8_t(random());
  mach5::Mach5Operations ops(rig.port(), kMach5_512);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop({buffer});
  const int verified = ops.verifyop({buffer}, {work});
  const double measured_ms = double(chip.pulse_ns()) / 1e6;
  const int loads = int(mach5::class_plan(g.sizeclass).loads.size());
  const int counts = mach5::kErasePulse + mach5::kBlankPassPulse + mach5::kProgramPulse * loads;
  const double tck_ms = double(chip.tap().rising_edges()) * 2 * double(rig.programmer.config().transfer_ns) / 1e6;
  bench_time::SimulatedTime o = measure.done(counts * 0.9, measured_ms);
  std::printf("MACH5-512: %d loads, %d pulses, %.1f ms prescribed, %.1f ms carried out; beside them %llu TCK "
              "periods, %.1f ms of the port transfers\n",
              loads, chip.program_pulses() + chip.erase_pulses(), counts * 0.9, measured_ms,
              static_cast<unsigned long long>(chip.tap().rising_edges()), tck_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "mach5_program_verify", "cpld-mach5 MACH5-512", program_verify, 2.0);
}
