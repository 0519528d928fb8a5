// P on a blank PIC 17C756 (16384 random words) on its simulated part: the over-current
// test skipped (the default programmer model), the program walk, the verify at VDD max
// and VDD min. Reports the simulated time by step: the pulses the part measured beside
// those the algorithm prescribes (each word that takes at its first try: a 100 us pulse
// of line B and one of 150 us, then 3 x 100 us of over-programming), the other waits, the
// port transfers and the clock reads; and checks that it takes less than one second of
// wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pic17/pic17c75x.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kPic17C756 = 3;

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("pic-17c75x", sim::chips::make_pic17_chip("pic17c756"),
                     {.config = bench_rig::dac_offsets("pic-17c75x")});
  sim::chips::Pic17WordBusChip& part = rig.part;
  const auto tables = pic17::pic17c75x_tables();
  const pic17::Working75 working = *pic17::decode75(*tables.row(0, kPic17C756));
  std::vector<std::uint8_t> bytes(0x10000, 0);
  std::mt19937 random(1);
  for (std::uint32_t a = 0; a < 2 * working.words; ++a) bytes[a] = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  pic17::Values75 values;
  pic17::Pic17c75xModule module(rig.port(), {.working = [working] { return working; },
                                        .zone = [working] { return pic17::Zone75{0, 2 * working.words - 1, 0}; },
                                        .buffer = &buffer,
                                        .values = &values});

  const bench_time::Measure measure(rig.programmer);
  const bool ok = module.progop() == pic17::kOk && module.verifyop(0, 130) == pic17::kOk &&
                  module.verifyop(0, 108) == pic17::kOk;
  const double measured_ms = double(part.pulse_ns()) / 1e6;
  const double prescribed_ms = double(working.words) * (0.1 + 0.15 + 0.3);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "pic17c756_program_verify", "pic-17c75x P and the two verifies on a PIC 17C756",
                                    program_verify);
}
