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
  std::vector<bench_time::SimulatedTime> out(std::size(kCases));
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    benchmark::RegisterBenchmark((std::string("program_verify_") + kCases[i].name).c_str(),
                                 [&out, i](benchmark::State& state) {
                                   for (auto _ : state) {
                                     out[i] = program_and_verify(kCases[i]);
                                     state.SetIterationTime(out[i].wall_s);
                                   }
                                   bench_time::counters(state, out[i], "program and verify did not pass");
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bool pass = true;
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    if (!out[i].ran) continue;
    const bool ok = out[i].ok && out[i].wall_s < kCases[i].wall_limit_s;
    std::printf("%s %s: simulated %.1f ms = part's program time %.1f ms + engine waits and polls %.1f ms + "
                "port transfers %.1f ms + clock reads %.1f ms; wall %.3f s (limit %.0f s)\n",
                ok ? "PASS" : "FAIL", kCases[i].name, out[i].simulated_ms, out[i].measured_ms, out[i].other_waits_ms,
                out[i].transfers_ms, out[i].polling_ms, out[i].wall_s, kCases[i].wall_limit_s);
    pass = ok && pass;
  }
  return pass ? 0 : 1;
}
