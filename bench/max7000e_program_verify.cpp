// Program plus verify of an EPM7256E (EPM7256ERC208, Enhanced) on the simulated part,
// from a POF file of random fuse data. Reports the simulated time by step: the
// programming pulses the part carried out beside the sum of the Tpg pulses the ID code
// prescribes, the other waits (power-up, settling, power-down, the erase-free reads),
// the port transfers and the clock reads; and checks that the run takes less than one
// second of wall time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "console/pof_file.hpp"
#include "max7000e/engine.hpp"
#include "max7000e/module.hpp"
#include "sim/chips/max7000e.hpp"
#include "sim/programmer.hpp"

namespace {

struct Outcome {
  double wall_s = 0, simulated_ms = 0, prescribed_ms = 0, measured_ms = 0;
  double other_waits_ms = 0, transfers_ms = 0, polling_ms = 0;
  bool ok = false, ran = false;
};

Outcome program_verify() {
  sim::SimulatedProgrammer programmer;
  auto part = sim::chips::make_max7000e_chip("epm7256e");
  sim::chips::Max7000eChip& chip = *part;
  programmer.plug(std::move(part));
  auto port = port::Port::create("epm7192e-7256e", programmer);
  port->io.set_base(0x2E0);
  console::Buffer buffer(std::vector<std::uint8_t>(16384, 0), {0x2000, 0});
  console::Buffer devbuf(std::vector<std::uint8_t>(16384, 0), {0x3000, 0});
  std::uint32_t bufend = 0;
  max7000e::Max7000eModule module(*port, max7000e::Program::Epm7192e7256e, buffer, devbuf,
                                  {[&bufend] { return bufend; }, [&bufend](std::uint32_t e) { bufend = e; }});
  module.select(8);
  std::vector<std::uint8_t> fuse(15025);
  std::mt19937 random(1);
  for (auto& b : fuse) b = std::uint8_t(random());
  fuse.back() &= 0x7F;
  max7000e::settle_codes(max7000e::make_layout(max7000e::LayoutId::Epm7256eEnhanced, 8), fuse);
  const auto file =
      console::pof::file_image(console::pof::header({"EPM7256ERC208", 15, 7485, 59777}), fuse);

  Outcome o;
  const bool loaded = module.load_pof(file).ok();
  const std::uint64_t start_ns = programmer.clock().peek_ns();
  const std::uint64_t start_waited = programmer.clock().waited_ns(), start_reads = programmer.clock().reads();
  const std::uint64_t start_transfers = programmer.transfers();
  const auto wall_start = std::chrono::steady_clock::now();
  const int programmed = module.progop();
  const int verified = module.verifyop();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_start;

  o.wall_s = wall.count();
  o.simulated_ms = double(programmer.clock().peek_ns() - start_ns) / 1e6;
  o.prescribed_ms = double(chip.program_pulses()) * max7000e::tpg_ms(max7000e::Group::B2, module.codes().tpg);
  o.measured_ms = double(chip.program_pulse_ns()) / 1e6;
  o.other_waits_ms = double(programmer.clock().waited_ns() - start_waited) / 1e6 - o.measured_ms;
  o.transfers_ms = double(programmer.transfers() - start_transfers) * double(programmer.config().transfer_ns) / 1e6;
  o.polling_ms = double(programmer.clock().reads() - start_reads) * double(programmer.config().clock_read_ns) / 1e6;
  o.ok = loaded && programmed == 0 && verified == 0 && programmer.breaches().empty();
  o.ran = true;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  Outcome out;
  benchmark::RegisterBenchmark("epm7256e_program_verify", [&out](benchmark::State& state) {
    for (auto _ : state) {
      out = program_verify();
      state.SetIterationTime(out.wall_s);
    }
    state.counters["simulated_ms"] = out.simulated_ms;
    state.counters["prescribed_pulses_ms"] = out.prescribed_ms;
    state.counters["measured_pulses_ms"] = out.measured_ms;
    state.counters["other_waits_ms"] = out.other_waits_ms;
    state.counters["transfers_ms"] = out.transfers_ms;
    state.counters["polling_ms"] = out.polling_ms;
    if (!out.ok) state.SkipWithError("program or verify failed");
  })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const bool pass = out.ran && out.ok && out.wall_s < 1.0;
  std::printf("%s epm7192e-7256e: simulated %.1f ms = pulses %.1f ms (Tpg sum %.1f ms) + other waits %.1f ms + "
              "port transfers %.1f ms + polling %.1f ms; wall %.3f s\n",
              pass ? "PASS" : "FAIL", out.simulated_ms, out.measured_ms, out.prescribed_ms, out.other_waits_ms,
              out.transfers_ms, out.polling_ms, out.wall_s);
  return pass ? 0 : 1;
}
