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
#include "sim/chips/cop87l.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kBytes = 0x8000;
constexpr double kPulseMs = 0.05;

bench_time::SimulatedTime program_and_verify() {
  sim::SimulatedProgrammer programmer;
  auto part = sim::chips::make_cop87l_chip("cop87l88");
  sim::chips::Cop87lChip& chip = *part;
  programmer.plug(std::move(part));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  keys.set_idle_polls(1'000'000'000);
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("cop87l-mcu"));
  console.get_video_mode();
  auto port = port::Port::create("cop87l-mcu", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(0x10000);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  static constexpr cop8::Cop87lRow kRow{"COP87L88N(DIP40)", kBytes, "-COP87L8X"};
  cop8::Cop87lInputs in;
  in.zone = [] { return cop8::Cop87lZone{0, kBytes - 1, 0, kBytes - 1}; };
  in.type = [] { return &kRow; };
  cop8::Cop87lModule module(*port, console, std::move(in), buffer);

  const bench_time::Measure measure(programmer);
  const int programmed = module.progop_cop87l();
  const int verified = module.verifyop_cop87l();
  const double pulses_ms = double(kBytes) * kPulseMs;
  bench_time::SimulatedTime o = measure.done(pulses_ms, double(chip.cells().pulse_ns()) / 1e6, pulses_ms);
  machine.attach(nullptr);
  o.ok = programmed == 0 && verified == 0 && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "cop87l_program_verify", "cop87l-mcu", program_and_verify);
}
