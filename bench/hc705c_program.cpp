// P of the 16 KB EPROM of a blank MC68HC705C9 through its bootstrap firmware and the
// program loader, random bytes. Reports the simulated time by step beside the prescribed
// time: the programming pulses the loader times (7 rounds of 768 us a byte that is not
// the erased FFh) and the serial byte times (each byte sent and its reply, ten bits at
// 9600 baud); the other waits (power-up, the loader download and power-down), the port
// transfers of the USART's polls, and the clock reads; and checks that it takes less than
// two seconds of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "hc705c/module.hpp"
#include "sim/chips/mcu/hc705c.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kType = 1;  // MC68HC705C9
constexpr std::uint32_t kFirst = 0x0020, kSize = 0x4000;
constexpr double kPulseMs = 7 * 0.768;
constexpr double kCharacterMs = 10 / 9.6;

bench_time::SimulatedTime program() {
  bench_rig::Rig rig("hc705c-mcu", sim::chips::make_hc705c_part("mc68hc705c9"),
                     {.config = bench_rig::dac_offsets("hc705c-mcu")});
  sim::chips::Hc705cPart& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  console::Buffer image(std::vector<std::uint8_t>(0x4000, 0xFF), {0x3000, 0});
  hc705c::Hc705cModule module(rig.port(), [] { return kType; }, buffer, image);
  module.mask_buffer();

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop();
  int pulsed = 0, bytes_sent = 0;
  for (std::uint32_t a = kFirst; a < kSize; ++a) {
    ++bytes_sent;
    pulsed += buffer.ReadBuffer(a) != 0xFF && !(a >= 0x50 && a <= 0xFF);
  }
  const double prescribed = pulsed * kPulseMs + double(bytes_sent) * 2 * kCharacterMs;
  const double pulses_ms = chip.eprom_pulses() * kPulseMs;  // carried out while the rig.programmer waits
  bench_time::SimulatedTime o = measure.done(prescribed, pulses_ms);
  int wrong = 0;
  for (std::uint32_t a = kFirst; a < kSize; ++a)
    wrong += hc705c::compared(hc705c::type_row(kType), a) && chip.memory(std::uint16_t(a)) != buffer.ReadBuffer(a);
  o.ok = programmed == 0 && wrong == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc705c_program", "hc705c-mcu", program, 2.0);
}
