// Program plus verify of the 32 KB EPROM of a blank TMS370C758A on the simulated
// bus-stepping adaptor, random bytes. Reports the simulated time by step: the program
// pulses the part carried out beside those the algorithm prescribes (one 0.3 ms pulse a
// byte and its over-program pulse of 2 x 0.3 ms), the other waits (power-up, settling,
// power-down), the port transfers and the clock reads; and checks that it takes less
// than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/tms370.hpp"
#include "sim/programmer.hpp"
#include "tms370/module.hpp"

namespace {

constexpr std::uint32_t kStart = 0x2000, kEnd = 0x9FFF;
constexpr double kPulseMs = 0.3;

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("tms370-mcu", sim::chips::make_tms370_chip("tms370c758a"),
                     {.screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  sim::chips::Tms370Chip& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  tms370::ModuleInputs inputs;
  inputs.setting = [] {
    tms370::BusSetting s;
    s.Choice = 1, s.Algorithm = 1, s.Others = 4, s.ProgramVoltage = 120, s.PowerVoltage = 123;
    return s;
  };
  inputs.RomType = [] { return 2; };
  inputs.zone = [] { return tms370::WalkZone{kStart, kEnd, kStart}; };
  inputs.buffer = &buffer;
  tms370::Tms370Module module(rig.port(), rig.console(), std::move(inputs));

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop();
  const int verified = module.verifyop(2);
  const double bytes_count = double(kEnd - kStart + 1);
  const double pulses_ms = bytes_count * 3 * kPulseMs;
  bench_time::SimulatedTime o =
      measure.done(pulses_ms, double(chip.eprom_cells().pulse_ns()) / 1e6);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "tms370c758a_program_verify", "tms370c758a", program_and_verify);
}
