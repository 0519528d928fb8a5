// P of the 12 KB EPROM of a blank MC68HC711E9 through its bootstrap ROM's PROGRAM
// utility, random bytes. Reports the simulated time by step beside the prescribed time:
// the programming pulses the part's utility times (4096 E cycles a byte at 2 MHz) and the
// serial byte times (each byte sent and its reply, ten bits at 7812.5 baud); the other
// waits (power-up and power-down), the port transfers of the USART's polls, and the clock
// reads; and checks that it takes less than two seconds of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "backends/backend.hpp"
#include "hc711/module.hpp"
#include "sim/chips/hc11_bootstrap.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kFirst = 0xD000, kLast = 0xFFFF, kBytes = kLast - kFirst + 1;
constexpr double kPulseMs = 4096 * 0.0005;
constexpr double kCharacterMs = 10 * 128e-3;

bench_time::SimulatedTime program() {
  sim::SimConfig config;
  if (auto pins = port::pin_driver_profile("hc711-mcu")) config = backends::with_dac_offsets(config, pins->voltages);
  sim::SimulatedProgrammer programmer(config);
  auto part = sim::chips::make_hc11_bootstrap_part("mc68hc711e9");
  sim::chips::Hc11BootstrapPart& chip = *part;
  programmer.plug(std::move(part));
  auto port = port::Port::create("hc711-mcu", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(0x10000);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  console::Buffer image(std::vector<std::uint8_t>(0x10000, 0xFF), {0x3000, 0});
  hc711::Hc711Module module(*port, [] { return hc711::type_row(0); }, [] { return hc711::Zone{kFirst, kLast}; },
                            buffer, image);

  const bench_time::Measure measure(programmer);
  const int programmed = module.progop1();
  int pulsed = 0;
  for (std::uint32_t a = kFirst; a <= kLast; ++a) pulsed += bytes[a] != 0xFF;
  const double prescribed = pulsed * kPulseMs + double(kBytes) * 2 * kCharacterMs;
  bench_time::SimulatedTime o = measure.done(prescribed, chip.eprom_pulses() * kPulseMs, 0);
  int wrong = 0;
  for (std::uint32_t a = kFirst; a <= kLast; ++a) wrong += chip.memory(std::uint16_t(a)) != bytes[a];
  o.ok = programmed == 0 && wrong == 0 && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc711_program", "hc711-mcu", program, 2.0);
}
