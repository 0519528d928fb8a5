// Program plus verify of the 16 KB EPROM of a blank MC68HC711G5 in its EPROM-like mode,
// random bytes. Reports the simulated time by step: the program pulses the part carried
// out beside those the algorithm prescribes (one 1 ms pulse a byte, each read back), the
// other waits (power-up, the 0.1 ms set-up and read-back steps, power-down), the port
// transfers and the clock reads; and checks that it takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "hc711g5/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/hc711g5.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kStart = sim::chips::kHc711g5EpromStart, kBytes = sim::chips::kHc711g5EpromBytes;
constexpr double kPulseMs = 1.0;

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("hc711g5-mcu", sim::chips::make_hc711g5_chip("hc711g5"),
                     {.screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  sim::chips::Hc711g5Chip& chip = rig.part;
  std::vector<std::uint8_t> bytes(0x10000), image_bytes(kBytes);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  console::Buffer image(image_bytes, {0x3000, 0});
  hc711g5::Hc711g5Module module(rig.port(), rig.console(),
                                [] { return mcu_eprom::Zone{kStart, 0xFFFF, kStart, 0x10000}; }, buffer, image);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop_711g5();
  const int verified = module.verifyop();
  const double pulses_ms = double(kBytes) * kPulseMs;
  bench_time::SimulatedTime o = measure.done(pulses_ms, double(chip.cells().pulse_ns()) / 1e6);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc711g5_program_verify", "hc711g5-mcu", program_and_verify);
}
