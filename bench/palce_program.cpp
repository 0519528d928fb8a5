// One gang program plus verify of four PALCE16V8, four PALCE16V8Z and four PALCE20V8
// parts on the simulated gang adaptor. Reports the simulated time by step beside the
// pulses the protocol prescribes (the bulk erase and one 50-ms pulse a row; the
// PALCE16V8Z's 25 ms after each is among the other waits), and checks that each takes less than one second of
// wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"

#include "operations/gang_report.hpp"
#include "palce_v8/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/pld/palce_v8.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  const char* deliverable;
  const char* chips;
  int type;
};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  bench_rig::Rig rig(c.deliverable, sim::chips::make_palce_v8_gang(c.chips), bench_rig::kScreen);
  sim::chips::PalceV8Gang& parts = rig.part;
  console::Buffer buffer(std::vector<std::uint8_t>(16384, '0'), {0x2000, 0});
  console::Buffer work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0});
  device::Selection selection;
  selection.typno = std::int16_t(c.type);
  auto module = palce_v8::make_palce_module(c.deliverable, {rig.port(), rig.console(), buffer, work, selection});
  const gal16v8::FuseLayout f = module->layout();
  std::mt19937 random(1);
  for (int n = 0; n < f.fusecount; ++n) buffer.WriteToBuffer(random() & 1 ? '1' : '0', std::uint32_t(n));

  const bench_time::Measure measure(rig.programmer);
  auto step = [&](device::Op op, int row) {
    operations::GangReport report(rig.console(), row);
    return module->operate(op, device::SocketRow{row, &report});
  };
  module->extrow_get();
  const int programmed = step(device::Op::Program, 14);
  const int verified = step(device::Op::Verify, 15);

  const int rows = f.cols + 2 + 4 + (c.type == 1 ? 1 : 0);
  const double pulses_ms = double(parts.chip(0)->pulse_ns()) / 1e6;
  bench_time::SimulatedTime t = measure.done(100.0 + rows * 50.0, pulses_ms);
  t.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const Case cases[] = {{"palce16v8_program_verify_4_sockets", "palce16v8-pld", "palce16v8:h,h,h,h", 0},
                        {"palce16v8z_program_verify_4_sockets", "palce16v8-pld", "palce16v8:z,z,z,z", 1},
                        {"palce20v8_program_verify_4_sockets", "palce20v8-pld", "palce20v8:h,h,h,h", 0}};
  return bench_time::run_cases<Case>(argc, argv, cases, program_and_verify,
                                     "program and verify did not pass on every socket", "one program plus verify of four parts");
}
