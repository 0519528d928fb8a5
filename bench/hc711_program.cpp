// P of the 12 KB EPROM of a blank MC68HC711E9 through its bootstrap ROM's PROGRAM
// utility, random bytes. Reports the simulated time by step beside the prescribed time:
// the programming pulses the part's utility times (4096 E cycles a byte at 2 MHz) and the
// serial byte times (each byte sent and its reply, ten bits at 7812.5 baud); the other
// waits (power-up and power-down), the port transfers of the USART's polls, and the clock
// reads; and checks that it takes less than two seconds of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "hc711/module.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kFirst = 0xD000, kLast = 0xFFFF, kBytes = kLast - kFirst + 1;
constexpr double kPulseMs = 4096 * 0.0005;
constexpr double kCharacterMs = 10 * 128e-3;

bench_time::SimulatedTime program() {
  bench_rig::Rig rig("hc711-mcu", sim::chips::make_hc11_bootstrap_part("mc68hc711e9"),
                     {.config = bench_rig::dac_offsets("hc711-mcu")});
  sim::chips::Hc11BootstrapPart& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  console::Buffer image(std::vector<std::uint8_t>(0x10000, 0xFF), {0x3000, 0});
  hc711::Hc711Module module(rig.port(), [] { return hc711::type_row(0); }, [] { return hc711::Zone{kFirst, kLast}; },
                            buffer, image);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop1();
  int pulsed = 0;
  for (std::uint32_t a = kFirst; a <= kLast; ++a) pulsed += bytes[a] != 0xFF;
  const double prescribed = pulsed * kPulseMs + double(kBytes) * 2 * kCharacterMs;
  bench_time::SimulatedTime o = measure.done(prescribed, chip.eprom_pulses() * kPulseMs);
  int wrong = 0;
  for (std::uint32_t a = kFirst; a <= kLast; ++a) wrong += chip.memory(std::uint16_t(a)) != bytes[a];
  o.ok = programmed == 0 && wrong == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc711_program", "hc711-mcu", program, 2.0);
}
