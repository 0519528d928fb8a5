// Program plus verify of a blank M27C160 (1M words, 50 us pulses) on the simulated
// 42-pin counter adaptor, 2 MB of random bytes. Reports the simulated time by step: the
// pulses the part carried out beside those the speed code prescribes (one a word), the
// other waits (power-up, the counter walk, the bank switch, power-down), the port
// transfers and the clock reads; and checks that it takes less than two seconds of wall
// time (a million words, each walked through the counter).

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/eprom42.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "word_eprom42/engine.hpp"
#include "word_eprom42/types.hpp"

namespace {

constexpr std::uint32_t kWords = 0x100000;
constexpr int kSpeed = 2;  // 50 us

bench_time::SimulatedTime program_and_verify() {
  const std::uint64_t pulse_ns = port::nominal_ns(*word_eprom42::pulse_delay(kSpeed));
  bench_rig::Rig rig("27c160-eprom", sim::chips::make_eprom42({kWords, true, false, false, pulse_ns}),
                     bench_rig::kScreen);
  sim::chips::Eprom42Chip& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(2 * kWords);
  console::Buffer buffer(bytes, {0x2000, 0});
  word_eprom42::Eprom42Engine engine(rig.port(), rig.console(), word_eprom42::UpperLines::A19A20);
  const word_eprom42::Eprom42Setting s{true, 0, false, kSpeed};
  const word_eprom42::GangZone zone{0, kWords - 1, 0, kWords};

  const bench_time::Measure measure(rig.programmer);
  const int programmed = engine.progop(s, zone, buffer);
  const int verified = engine.verifyop(s, zone, buffer);
  const double pulses_ms = double(kWords) * double(pulse_ns) / 1e6;
  bench_time::SimulatedTime o = measure.done(pulses_ms, double(chip.cells().pulse_ns()) / 1e6);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "eprom42_program_verify_m27c160", "27c160-eprom", program_and_verify, 2.0);
}
