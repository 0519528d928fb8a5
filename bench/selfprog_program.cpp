// P on a blank MC68705R3 and a blank MC68HC705BD3, random bytes: the SRAM load with its
// read-back, then the part's own firmware programming and verifying from the SRAM while
// the programmer polls its status. Reports the simulated time by step: the part's
// programming time (as the pulses), the other waits (power-up, the load's strobes and
// read-back, the status polls' delays, power-down), the port transfers and the clock
// reads, and the load's share on a line of its own; each under one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "bd3/module.hpp"
#include "mc68705/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/selfprog_mcu.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  const char* program;
  const char* part;
};

constexpr Case kCases[] = {
    {"mc68705r3_program", "mc68705-mcu", "mc68705r3"},
    {"mc68hc705bd3_program", "hc705bd3-mcu", "mc68hc705bd3"},
};

bench_time::SimulatedTime program(const Case& c) {
  bench_rig::Rig rig(c.program, sim::chips::make_selfprog_chip(c.part),
                     {.screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  sim::chips::SelfprogMcuChip& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});

  const bench_time::Measure measure(rig.programmer);
  const std::uint64_t start_ns = rig.programmer.clock().peek_ns();
  std::uint64_t loaded_ns = 0;
  bool ok = false;
  if (std::string_view(c.program) == "mc68705-mcu") {
    const device::TypeTables<mc68705::TypeRow> types = mc68705::tables();
    mc68705::Mc68705Module module(rig.port(), rig.console(),
                                  {[] { return mc68705::WalkZone{0, 0xFFF}; }, [&types] { return types.row(0, 0); }},
                                  buffer);
    ok = module.sramload() == 0;
    loaded_ns = rig.programmer.clock().peek_ns();
    ok = ok && module.selfprog({}) == 0;
  } else {
    bd3::Bd3Module module(rig.port(), {[] { return bd3::WalkZone{0, 0x3FFF}; }, [] { return 0; }}, buffer);
    ok = module.bootload_bd3(false) == 0;
    loaded_ns = rig.programmer.clock().peek_ns();
    ok = ok && module.selfprog_bd3() == 0;
  }
  const double part_ms = double(chip.last_program_ns()) / 1e6;
  bench_time::SimulatedTime o = measure.done(part_ms, part_ms);
  std::printf("%s: the SRAM load %.1f ms of simulated time, the part's programming %.1f ms\n", c.name,
              double(loaded_ns - start_ns) / 1e6, part_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program, "program failed", "P through the adaptor SRAM");
}
