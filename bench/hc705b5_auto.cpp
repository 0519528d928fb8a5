// A (blank check, then program with its verify) of the 31 KB EPROM row of a blank
// MC68HC705X32 over the adaptor's USART, random bytes. Reports the simulated time by
// step beside the prescribed time: the programmer's 5 ms wait after each byte that is not
// the blank 00h (the part's loader times its own 5.4 ms pulse meanwhile) and the serial
// byte times (ten bits at 9600 baud: both loaders, the syncs, each byte read, and each
// byte sent with its echo); the other waits (power-ups, power-downs), the port transfers
// of the USART's polls, and the clock reads; and checks that it takes less than two
// seconds of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "hc705_boot/loaders.hpp"
#include "hc705b5/module.hpp"
#include "sim/chips/mcu/hc705b.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kType = 4;  // MC68HC705X32 (EPROM)
constexpr double kByteWaitMs = 5.0, kPartPulseMs = 5.4;
constexpr double kCharacterMs = 10 / 9.6;

bench_time::SimulatedTime auto_run() {
  bench_rig::Rig rig("hc705b5-mcu", sim::chips::make_hc705b_part("mc68hc705x32"),
                     {.config = bench_rig::dac_offsets("hc705b5-mcu"), .init_pins = true});
  sim::chips::Hc705bPart& chip = rig.part;
  const hc705b5::TypeRow& row = hc705b5::type_row(kType);
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x8000);
  console::Buffer buffer(bytes, {0x2000, 0});
  console::Buffer image(std::vector<std::uint8_t>(0x8000, 0x00), {0x3000, 0});
  hc705b5::Hc705b5Module module(rig.port(), [] { return kType; }, buffer, image);
  module.mask_buffer();

  const bench_time::Measure measure(rig.programmer);
  const int blank = module.blankop();
  const int programmed = blank == 0 ? module.progop() : blank;
  const std::uint32_t stream = row.last - row.first + 1;
  int waited = 0;
  for (std::uint32_t a = row.first; a <= row.last; ++a) waited += buffer.ReadBuffer(a) != row.blank;
  const auto loader_size = [&](hc705_boot::Operation op) { return hc705_boot::find_b5_loader(kType, op)->bytes.size(); };
  const double characters = double(loader_size(hc705_boot::Operation::Read) + 2 + stream) +
                            double(loader_size(hc705_boot::Operation::Program) + 1 + 2 * stream);
  const double prescribed = waited * kByteWaitMs + characters * kCharacterMs;
  bench_time::SimulatedTime o = measure.done(prescribed, chip.eprom_pulses() * kPartPulseMs);
  int wrong = 0;
  for (std::uint32_t a = row.first; a <= row.last; ++a) wrong += chip.memory(std::uint16_t(a)) != buffer.ReadBuffer(a);
  o.ok = programmed == 0 && wrong == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc705b5_auto", "hc705b5-mcu", auto_run, 2.0);
}
