// Program plus verify of four blank 87C51FC parts (32 KB each) on the simulated MCS-51
// gang adaptor, random bytes. Reports the simulated time by step: the pulses the parts
// measured beside those the algorithm prescribes (five pulses of 100 us a byte, given to
// the four sockets at once), the other waits, the port transfers and the clock reads;
// and checks that it takes less than one second of wall time.

#include <random>
#include <vector>

#include "mcs51/gang.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/mcs51.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("87c51-mcu", sim::chips::make_mcs51_gang("intel87c51fc"),
                     {.config = bench_rig::dac_offsets("87c51-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::Mcs51Gang& parts = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x8000);
  const console::Buffer buffer(bytes, {0x2000, 0});
  const mcs51::Selected t = *mcs51::select(mcs51::kIntel, 9);
  mcs51_encryption::KeyTable key(64);
  key.reset(t.row->encryption);
  const mcu_eprom::Zone zone{0, 0x7FFF, 0, 0x8000};
  mcs51::Gang gang(rig.port(), rig.console());

  const bench_time::Measure measure(rig.programmer);
  gang.progop(t, zone, buffer, key);
  bool ok = !gang.results().failed[0] && !gang.results().failed[1] && !gang.results().failed[2] &&
            !gang.results().failed[3];
  gang.verifyop(t, zone, buffer, key);
  ok = ok && !gang.results().failed[0] && !gang.results().failed[1] && !gang.results().failed[2] &&
       !gang.results().failed[3];
  const double measured_ms = double(parts.part(0)->pulses(sim::chips::Mcs51Target::Code).ns) / 1e6;
  const double prescribed_ms = 0x8000 * 5 * 0.1;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_87c51fc_x4", "87c51-mcu gang program+verify",
                                    program_and_verify);
}
