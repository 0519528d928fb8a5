// Program plus verify of a whole blank MX29F1610 (2 MB, word-wide) on the simulated
// address-latch adaptor, random data, in page program and in word program. Reports the
// simulated time by step: the part's own program time (14 us a word, a 64-word page in
// 0.9 ms) beside the waits and polls the engine made, the port transfers and the clock
// reads; and checks the wall time against each case's limit.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "backends/backend.hpp"
#include "flash/mx_engine.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mx29f1610.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  int type;
  double wall_limit_s;
};

const Case kCases[] = {
    {"mx29f1610_page", 3, 8.0},
    {"mx29f1610_word", 2, 30.0},
};

constexpr double kWordProgramMs = 0.014;

bench_time::SimulatedTime program_and_verify(const Case& c) {
  sim::SimConfig config;
  if (auto pins = port::pin_driver_profile("flash-29f1610")) config = backends::with_dac_offsets(config, pins->voltages);
  sim::SimulatedProgrammer programmer(config);
  std::string error;
  auto model = sim::chips::make_mx29f1610("mx29f1610", error);
  const sim::chips::Mx29f1610Chip& part = *model;
  programmer.plug(std::move(model));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("flash-29f1610"));
  console.get_video_mode();
  auto port = port::Port::create("flash-29f1610", programmer);
  port->io.set_base(0x2E0);
  std::string why;
  flash::FlashState state = *flash::mx_type_setup(0, c.type, why);
  std::vector<std::uint8_t> bytes(state.type.size);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  const flash::FlashZone zone{0, state.type.size - 1, 0, state.type.size - 1};
  flash::MxEngine engine(*port, console, buffer, [zone] { return zone; }, [&state] { return &state; });

  const bench_time::Measure measure(programmer);
  const int programmed = engine.progop('Y');
  const int verified = engine.verifyop('Y');
  const double busy_ms = double(part.words_programmed()) * kWordProgramMs;
  bench_time::SimulatedTime o = measure.done(busy_ms, busy_ms, 0);
  machine.attach(nullptr);
  o.ok = programmed == 0 && verified == 0 && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program_and_verify, "program and verify did not pass",
                                     "MX29F program and verify");
}
