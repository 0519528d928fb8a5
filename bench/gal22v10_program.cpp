// One gang program plus verify of four GAL22V10 parts of each maker, and of four
// PALCE22V10 parts, on the simulated gang adaptor through the gal22v10-pld module.
// Reports the simulated time by step beside the pulses the driver prescribes (GAL: the
// bulk erase, then one pulse of the algorithm's width for each of the 44 array rows, the
// UES row, the architecture row and, for device code 49h, the product-term row; PALCE:
// the erase series of the ID, then a 50 ms Vhh pulse for each of the 44 array rows, the
// S0 and S1 rows and, for the Z part, the product-term row), and checks that each takes
// less than one second of wall time.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"

#include "gal22v10/module.hpp"
#include "operations/gang_report.hpp"
#include "sim/chips/pld/gal22v10.hpp"
#include "sim/chips/pld/palce22v10.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  const char* chips;
  int maker;
  double prescribed_ms;
  int type = 0;
};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  // The pulse time of TEXTOOL 1's part.
  bench_rig::PickedSocket gang = c.maker == gal22v10::kAmd ? bench_rig::picked(sim::chips::make_palce22v10_gang(c.chips))
                                                           : bench_rig::picked(sim::chips::make_gal22v10_gang(c.chips));
  const std::function<std::uint64_t()> pulse_ns = gang.pulse_ns;
  bench_rig::Rig rig("gal22v10-pld", std::move(gang.socket), bench_rig::kScreen);
  console::Buffer buffer(std::vector<std::uint8_t>(25600, '0'), {0x2000, 0});
  console::Buffer work(std::vector<std::uint8_t>(25600, '0'), {0x3000, 0});
  device::Selection selection;
  selection.mfgno = std::int16_t(c.maker);
  selection.typno = std::int16_t(c.type);
  gal22v10::Module module({rig.port(), rig.console(), buffer, work, selection});
  std::mt19937 random(1);
  for (int n = 0; n < module.geometry().fuse_count(); ++n)
    buffer.WriteToBuffer(random() & 1 ? '1' : '0', std::uint32_t(n));

  const bench_time::Measure measure(rig.programmer);
  auto step = [&](device::Op op, int row) {
    operations::GangReport report(rig.console(), row);
    module.extrow_get();
    return module.operate(op, device::SocketRow{row, &report});
  };
  const int programmed = step(device::Op::Program, 14);
  const int verified = step(device::Op::Verify, 15);

  const double pulses_ms = double(pulse_ns()) / 1e6;
  bench_time::SimulatedTime t = measure.done(c.prescribed_ms, pulses_ms);
  t.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  // LATTICE: erase 100 ms and 46 pulses of 10 ms (algorithm 0); device 49h adds the
  // product-term row. NS algorithm 3: erase 50 ms and 46 pulses of 80 ms.
  const Case cases[] = {
      {"gal22v10_lattice_program_verify_4_sockets", "gal22v10", gal22v10::kLattice, 100.0 + 46 * 10.0},
      {"gal22v10_lattice49_program_verify_4_sockets", "gal22v10:lattice+id=49,lattice+id=49,lattice+id=49,lattice+id=49",
       gal22v10::kLattice, 100.0 + 47 * 10.0},
      {"gal22v10_ns_program_verify_4_sockets", "gal22v10:ns+algo=3,ns+algo=3,ns+algo=3,ns+algo=3", gal22v10::kNs,
       50.0 + 46 * 80.0},
      // PALCE22V10H/Q: four rounds of erase pulses A 250 ms and B 100 ms, 46 pulses of
      // 50 ms; H/4: A 50 ms and B 100 ms; Z: the same and the product-term row.
      {"palce22v10hq_program_verify_4_sockets", "palce22v10", gal22v10::kAmd, 4 * 350.0 + 46 * 50.0},
      {"palce22v10h4_program_verify_4_sockets", "palce22v10:h4,h4,h4,h4", gal22v10::kAmd, 150.0 + 46 * 50.0,
       int(gal22v10::AmdType::H4)},
      {"palce22v10z_program_verify_4_sockets", "palce22v10:z,z,z,z", gal22v10::kAmd, 150.0 + 47 * 50.0,
       int(gal22v10::AmdType::Z)}};
  return bench_time::run_cases<Case>(argc, argv, cases, program_and_verify,
                                     "program and verify did not pass on every socket", "one program plus verify of four parts");
}
