// Program plus verify of four blank 1-Mbit parts on the simulated four-socket 32-pin
// adaptor, 128 KB of random bytes, QUICK (0.1 ms pulses). Reports the simulated time by
// step: the pulses the parts carried out beside those the speed code prescribes (one a
// byte), the other waits (power-up, settling, power-down), the port transfers and the
// clock reads; and checks that it takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "eprom_gang/engine32.hpp"
#include "eprom_gang/speeds.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/eprom32_gang.hpp"
#include "sim/programmer.hpp"

namespace {

constexpr std::uint32_t kSize = 0x20000;
constexpr int kSpeed = 2;  // QUICK

struct Outcome {
  double wall_s = 0, simulated_ms = 0, prescribed_ms = 0, measured_ms = 0;
  double other_waits_ms = 0, transfers_ms = 0, polling_ms = 0;
  bool ok = false, ran = false;
};

Outcome program_and_verify() {
  sim::SimulatedProgrammer programmer;
  const std::uint64_t pulse_ns = port::nominal_ns(*eprom_gang::kEprom32Dlytab[kSpeed]);
  auto gang = sim::chips::make_eprom32_gang({kSize, 0, 0, pulse_ns}, "");
  sim::chips::Eprom32Gang& parts = *gang;
  programmer.plug(std::move(gang));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("eprom-32pin"));
  console.get_video_mode();
  auto port = port::Port::create("eprom-32pin", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(kSize);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});
  eprom_gang::Eprom32Engine engine(*port, console, eprom_gang::eprom32_levels());
  eprom_gang::Eprom32Setting s;
  s.pgmspeed = kSpeed, s.vppno = 2, s.vcpno = 4;
  const eprom_gang::GangZone zone{0, kSize - 1, 0, kSize};

  Outcome o;
  const std::uint64_t start_ns = programmer.clock().peek_ns();
  const std::uint64_t start_waited = programmer.clock().waited_ns(), start_reads = programmer.clock().reads();
  const std::uint64_t start_transfers = programmer.transfers();
  const auto wall_start = std::chrono::steady_clock::now();
  const int programmed = engine.progop(s, zone, buffer);
  const int verified = engine.verifyop(s, zone, buffer);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
  machine.attach(nullptr);

  o.wall_s = wall.count();
  o.simulated_ms = double(programmer.clock().peek_ns() - start_ns) / 1e6;
  o.prescribed_ms = double(kSize) * double(pulse_ns) / 1e6;
  o.measured_ms = double(parts.cells(0)->pulse_ns()) / 1e6;
  o.other_waits_ms = double(programmer.clock().waited_ns() - start_waited) / 1e6 - double(kSize) * double(pulse_ns) / 1e6;
  o.transfers_ms = double(programmer.transfers() - start_transfers) * double(programmer.config().transfer_ns) / 1e6;
  o.polling_ms = double(programmer.clock().reads() - start_reads) * double(programmer.config().clock_read_ns) / 1e6;
  o.ok = programmed == 0 && verified == 0 && programmer.breaches().empty();
  o.ran = true;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Outcome out;
  benchmark::RegisterBenchmark("eprom32_program_verify_4_sockets_1mbit", [&out](benchmark::State& state) {
    for (auto _ : state) {
      out = program_and_verify();
      state.SetIterationTime(out.wall_s);
    }
    state.counters["simulated_ms"] = out.simulated_ms;
    state.counters["prescribed_pulses_ms"] = out.prescribed_ms;
    state.counters["measured_pulses_ms"] = out.measured_ms;
    state.counters["other_waits_ms"] = out.other_waits_ms;
    state.counters["transfers_ms"] = out.transfers_ms;
    state.counters["polling_ms"] = out.polling_ms;
    if (!out.ok) state.SkipWithError("program and verify did not pass on every socket");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!out.ran) return 0;
  const bool pass = out.ok && out.wall_s < 1.0;
  std::printf("%s eprom-32pin: simulated %.1f ms = pulses %.1f ms (prescribed %.1f ms) + other waits %.1f ms + "
              "port transfers %.1f ms + polling %.1f ms; wall %.3f s\n",
              pass ? "PASS" : "FAIL", out.simulated_ms, out.measured_ms, out.prescribed_ms, out.other_waits_ms,
              out.transfers_ms, out.polling_ms, out.wall_s);
  return pass ? 0 : 1;
}
