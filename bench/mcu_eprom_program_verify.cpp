// Program plus verify of a whole blank uPD78P014 (32 KB) and uPD71P301KA (16 KB) on
// their simulated adaptors, random bytes. Reports the simulated time by step: the
// pulses the parts measured beside those the algorithms prescribe (a byte that takes at
// its first pulse: 1 ms and 3 ms of over-program on the uPD78P014, 1 ms and 4 ms on the
// uPD71P301), the other waits, the port transfers and the clock reads; and checks that
// each takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/byte_eprom_mcu.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"
#include "upd71p301/module.hpp"
#include "upd78p/module.hpp"

namespace {

struct Case {
  const char* name;
  const char* deliverable;
  const char* chip;
  std::uint32_t size;
  int typno;
  mcu_eprom_family::McuTables (*tables)();
  std::unique_ptr<device::Module> (*make)(const mcu_eprom_family::ModuleInputs&);
  double prescribed_ms_per_byte;
};

const Case kCases[] = {
    {"upd78p014", "upd78p-mcu", "upd78p014", 0x8000, 1, upd78p::tables, upd78p::make_module, 1.0 + 3.0},
    {"upd71p301ka", "upd71p301-mcu", "upd71p301ka", 0x4000, 0, upd71p301::tables, upd71p301::make_module, 1.0 + 4.0},
};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  sim::SimulatedProgrammer programmer;
  auto model = sim::chips::make_byte_eprom_mcu_part(c.chip);
  sim::chips::ByteEpromMcu& part = *model;
  programmer.plug(std::move(model));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for(c.deliverable));
  console.get_video_mode();
  auto port = port::Port::create(c.deliverable, programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(0x10000);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});

  const mcu_eprom_family::McuTables tables = c.tables();
  const mcu_eprom_family::McuRow& row = tables.makers[0].types[std::size_t(c.typno)];
  mcu_eprom::TypeSetting setting;
  setting.typno = c.typno;
  setting.vpp_index = row.vpp;
  setting.vcc_index = tables.vcc_index_for_vpp == row.vpp ? tables.vcc_index : row.vcc;
  setting.vpp_code = tables.vpp.codes[std::size_t(setting.vpp_index)];
  setting.vcc_code = tables.vcc.codes[std::size_t(setting.vcc_index)];
  setting.pulse_limit = row.pulse_limit;
  const mcu_eprom::Zone zone{0, c.size - 1, 0, c.size};
  auto module = c.make({*port, console, [setting] { return setting; }, [zone] { return zone; }, buffer});

  const bench_time::Measure measure(programmer);
  const int programmed = module->operate(device::Op::Program, {});
  const int verified = module->operate(device::Op::Verify, {});
  double measured_ms = 0;
  for (const sim::chips::SeenPulse& p : part.pulses()) measured_ms += double(p.width_ns) / 1e6;
  const double prescribed_ms = double(c.size) * c.prescribed_ms_per_byte;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms, prescribed_ms);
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
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    if (out[i].ran) pass = bench_time::report(kCases[i].name, out[i]) && pass;
  return pass ? 0 : 1;
}
