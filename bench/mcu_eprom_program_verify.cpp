// Program plus verify of the largest type of each EPROM-style program on the byte-EPROM
// adaptors, whole and blank, random bytes: uPD78P014 (32 KB), uPD71P301KA (16 KB),
// HD4074418 (16 KB), HD4074019 (32 KB), HD647180X (16 KB), HD63701X0 (4 KB), TMP90PM40
// (32 KB). Reports the simulated time by step: the pulses the parts measured beside those
// the algorithms prescribe (a byte that takes at its first pulse: 1 ms and 3 ms of
// over-program on the uPD78P014, HD4074418 and HD63701X0, 1 ms and 4 ms on the
// uPD71P301, HD4074019 and HD647180X, 0.1 ms and 0.1 ms on the QUICK TMP90PM40), the
// other waits, the port transfers and the clock reads; and checks that each takes less
// than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/byte_eprom_mcu.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "hd63701/module.hpp"
#include "hd647180/module.hpp"
#include "hmcs400/module.hpp"
#include "tmp47p/module.hpp"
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
    {"hd4074418", "hd4074418-mcu", "hd4074418fsc", 0x4000, 1, [] { return hmcs400::tables(hmcs400::Board::Hd4074418); },
     [](const mcu_eprom_family::ModuleInputs& in) { return hmcs400::make_module(hmcs400::Board::Hd4074418, in); },
     1.0 + 3.0},
    {"hd4074019", "hd4074-mcu", "hd4074019fsc", 0x8000, 1, [] { return hmcs400::tables(hmcs400::Board::Hd4074); },
     [](const mcu_eprom_family::ModuleInputs& in) { return hmcs400::make_module(hmcs400::Board::Hd4074, in); },
     1.0 + 4.0},
    {"hd647180x", "hd647180-mcu", "hd647180x", 0x4000, 0, hd647180::tables, hd647180::make_module, 1.0 + 4.0},
    {"hd63701x0", "hd63701-mcu", "hd63701x0", 0x1000, 3, hd63701::tables, hd63701::make_module, 1.0 + 3.0},
    {"tmp90pm40", "tmp47p-mcu", "tmp90pm40nf", 0x8000, 0, tmp47p::tables, tmp47p::make_module, 0.1 + 0.1},
};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  bench_rig::Rig rig(c.deliverable, sim::chips::make_byte_eprom_mcu_part(c.chip), bench_rig::kScreen);
  sim::chips::ByteEpromMcu& part = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});

  const mcu_eprom_family::McuTables tables = c.tables();
  const mcu_eprom_family::McuRow& row = tables.makers[0].types[std::size_t(c.typno)];
  mcu_eprom::TypeSetting setting;
  setting.typno = c.typno;
  setting.vpp_index = row.vpp;
  setting.vcc_index = tables.vcc_index_for_vpp == row.vpp ? tables.vcc_index : row.vcc;
  setting.vpp_code = device::table_entry(tables.vpp.codes, unsigned(setting.vpp_index));
  setting.vcc_code = device::table_entry(tables.vcc.codes, unsigned(setting.vcc_index));
  setting.pulse_limit = row.pulse_limit;
  setting.algorithm = row.algorithm;
  const mcu_eprom::Zone zone{0, c.size - 1, 0, c.size};
  auto module = c.make({rig.port(), rig.console(), [setting] { return setting; }, [zone] { return zone; }, buffer});

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module->operate(device::Op::Program, {});
  const int verified = module->operate(device::Op::Verify, {});
  double measured_ms = 0;
  for (const sim::chips::SeenPulse& p : part.pulses()) measured_ms += double(p.width_ns) / 1e6;
  const double prescribed_ms = double(c.size) * c.prescribed_ms_per_byte;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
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
