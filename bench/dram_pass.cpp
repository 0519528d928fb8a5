// One function-test pass of an 8MB x 36 module (2048 rows of 2048 columns, two banks) on
// the simulated RM1B adaptor, through the test screen. Reports the pass's simulated time
// by step: the power-on waits, the port transfers of the row sequences and the clock
// reads; and checks that the pass ends " OK ! " in less than one second of wall time.
// The pass moves about 270 million port transfers.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "dram_simm/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "shell/console_key_input.hpp"
#include "sim/chips/simm.hpp"
#include "sim/programmer.hpp"

namespace {

constexpr int kTypno = 17;  // 8MB x 36 (2048x2048x36x2)

struct Outcome {
  double wall_s = 0, simulated_ms = 0, waits_ms = 0, transfers_ms = 0, polling_ms = 0;
  bool ok = false, ran = false;
};

Outcome function_pass() {
  sim::SimConfig config;
  config.vcc.base_code = 15;
  config.vhh.base_code = 10;
  sim::SimulatedProgrammer programmer(config);
  const dram_simm::ModuleTypeEntry& e = dram_simm::module_types()[kTypno];
  std::string error;
  programmer.plug(sim::chips::make_simm({e.pins, e.rows, e.cols, e.width, e.banks}, "", error));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  keys.text("Y");
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("dram-simm-test"));
  console.get_video_mode();
  auto port = port::Port::create("dram-simm-test", programmer);
  port->io.set_base(0x2E0);
  shell::ConsoleKeyInput key_input(console);
  port->checks.set_keys(&key_input);
  device::Selection selection;
  dram_simm::typno(selection) = kTypno;
  dram_simm::DramModule module(*port, console, selection);

  std::string shown;
  auto& clock = programmer.clock();
  const std::uint64_t start_ns = clock.peek_ns(), start_waited = clock.waited_ns(), start_reads = clock.reads();
  const std::uint64_t start_transfers = programmer.transfers();
  const auto wall_start = std::chrono::steady_clock::now();
  try {
    module.function_test_manu();
  } catch (const platform::KeysExhausted&) {
    // The prompt after the pass: its result is on the screen.
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;
  for (int c = 41; c < 47; ++c) shown += char(machine.screen_cell(7, c).character);
  machine.attach(nullptr);

  Outcome o;
  o.wall_s = wall.count();
  o.simulated_ms = double(clock.peek_ns() - start_ns) / 1e6;
  o.waits_ms = double(clock.waited_ns() - start_waited) / 1e6;
  o.transfers_ms = double(programmer.transfers() - start_transfers) * double(programmer.config().transfer_ns) / 1e6;
  o.polling_ms = double(clock.reads() - start_reads) * double(programmer.config().clock_read_ns) / 1e6;
  o.ok = shown == " OK ! " && programmer.breaches().empty();
  o.ran = true;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Outcome out;
  benchmark::RegisterBenchmark("dram_function_pass_8mb_x36", [&out](benchmark::State& state) {
    for (auto _ : state) {
      out = function_pass();
      state.SetIterationTime(out.wall_s);
    }
    state.counters["simulated_ms"] = out.simulated_ms;
    state.counters["waits_ms"] = out.waits_ms;
    state.counters["transfers_ms"] = out.transfers_ms;
    state.counters["polling_ms"] = out.polling_ms;
    if (!out.ok) state.SkipWithError("the pass did not end OK");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const bool pass = out.ran && out.ok && out.wall_s < 1.0;
  std::printf("%s dram-simm-test 8MB x 36: simulated %.1f ms = waits %.1f ms + port transfers %.1f ms + "
              "polling %.1f ms; wall %.3f s\n",
              pass ? "PASS" : "FAIL", out.simulated_ms, out.waits_ms, out.transfers_ms, out.polling_ms, out.wall_s);
  return pass ? 0 : 1;
}
