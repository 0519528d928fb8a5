// A on a blank 68HC705K1, random bytes, through the module as the auto screen runs it:
// blank check, program, MOR blank check, program and verify, personality blank check,
// program and verify, each a load of the adaptor RAM with its read-back, a loader run
// with its status poll and the power-down. Reports the simulated time by step (the
// pulses the loaders gave the part, the other waits, the port transfers and the clock
// reads), the loads' share and the programming run's on lines of their own; under one
// second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "hc705k1/module.hpp"
#include "sim/chips/mcu/hc705k1.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
};

constexpr Case kCases[] = {{"mc68hc705k1_auto"}};

// The loaders' pulse: 9216 bus cycles of 500 ns.
constexpr double kPulseMs = 9216 * 0.0005;

bench_time::SimulatedTime auto_run(const Case& c) {
  bench_rig::Rig rig("hc705k1-mcu", sim::chips::make_hc705k1_part("mc68hc705k1"),
                     {.config = bench_rig::dac_offsets("hc705k1-mcu"), .init_pins = true});
  sim::chips::Hc705k1Part& part = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x4000);
  console::Buffer buffer(bytes, {0x0800, 0});
  hc705k1::K1Module module(rig.port(), {.typno = [] { return 1; }}, buffer);

  const bench_time::Measure measure(rig.programmer);
  double load_ms = 0, program_ms = 0;
  const auto timed = [&rig](double& total, auto step) {
    const std::uint64_t from = rig.programmer.clock().peek_ns();
    const int r = step();
    total += double(rig.programmer.clock().peek_ns() - from) / 1e6;
    return r;
  };
  const auto load = [&](char op) { return timed(load_ms, [&] { return module.load_sram(op); }); };
  const std::uint8_t mor = std::uint8_t(buffer.ReadBuffer(0x17));
  const hc705k1::Pcode code{1, 2, 3, 4, 5, 6, 7, 8};
  bool ok = load('B') == 0 && module.blankop() == 0 && load('P') == 0 &&
            timed(program_ms, [&] { return module.progop(); }) == 0;
  ok = ok && module.mor_read() == 0 && module.mor_prog(mor) == 0 && module.mor_read() == 0;
  ok = ok && module.pcode_read() == 0 && module.pcode_prog(code) == 0 && module.pcode_read() == 0;
  ok = ok && part.mor() == mor && part.personality(7) == 8;
  const double pulses_ms = part.eprom_pulses() * kPulseMs;
  bench_time::SimulatedTime o = measure.done(pulses_ms, pulses_ms);
  std::printf("%s: the RAM loads %.1f ms of simulated time, the programming run %.1f ms (%d EPROM pulses)\n", c.name,
              load_ms, program_ms, part.eprom_pulses());
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, auto_run, "auto failed", "A through the adaptor RAM");
}
