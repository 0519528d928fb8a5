// Program plus verify of four blank uPD75P518 parts (7F80h bytes each) on the simulated
// uPD75P adaptor, random bytes. Reports the simulated time by step: the pulses the parts
// measured beside those the algorithm prescribes (a 1-ms pulse and its 3-ms over-program
// pulse a byte, given to the four sockets at once), the other waits, the port transfers
// and the clock reads; and checks that it takes less than one second of wall time.

#include <random>
#include <vector>

#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/upd75p.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "upd75p/module.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("upd75p-mcu", sim::chips::make_upd75p_gang("upd75p518gf"),
                     {.config = bench_rig::dac_offsets("upd75p-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::Upd75pGang& parts = rig.part;
  const upd75p::Selected t = *upd75p::select(14);
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  const mcu_eprom::Zone zone{0, t.row->size - 1, 0, t.row->size};
  upd75p::Upd75pModule module(rig.port(), rig.console(),
                              {[t] { return std::optional(t); }, [zone] { return zone; }, buffer});

  const bench_time::Measure measure(rig.programmer);
  bool ok = module.progop(t, upd75p::kAllSockets) == 0;
  ok = module.verifyop(t, upd75p::kAllSockets) == 0 && ok;
  for (const bool failed : module.results().failed) ok = ok && !failed;
  const double measured_ms = double(parts.chip(0)->pulse_ns()) / 1e6;
  const double prescribed_ms = double(t.row->size) * (1 + 3);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_upd75p518_x4", "upd75p-mcu gang program+verify",
                                    program_and_verify);
}
