// Program plus verify of the 32 KB EPROM of a blank COP87L88, random bytes, over the three
// serial lines. Reports the simulated time by step: the program pulses the part carried
// out beside those the algorithm prescribes (one 50 us pulse a byte in the first pass; the
// second pass reads every byte back and pulses none that took), the other waits (the
// power-up and power-down waits), the port transfers (the address and data clocked a bit
// at a time) and the clock reads; and checks that it takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "cop8/cop87l.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/cop87l.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kBytes = 0x8000;
constexpr double kPulseMs = 0.05;

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("cop87l-mcu", sim::chips::make_cop87l_chip("cop87l88"),
                     {.screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  sim::chips::Cop87lChip& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  static constexpr cop8::Cop87lRow kRow{"COP87L88N(DIP40)", kBytes, "-COP87L8X"};
  cop8::Cop87lInputs in;
  in.zone = [] { return cop8::Cop87lZone{0, kBytes - 1, 0, kBytes - 1}; };
  in.type = [] { return &kRow; };
  cop8::Cop87lModule module(rig.port(), rig.console(), std::move(in), buffer);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop_cop87l();
  const int verified = module.verifyop_cop87l();
  const double pulses_ms = double(kBytes) * kPulseMs;
  bench_time::SimulatedTime o = measure.done(pulses_ms, double(chip.cells().pulse_ns()) / 1e6);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "cop87l_program_verify", "cop87l-mcu", program_and_verify);
}
