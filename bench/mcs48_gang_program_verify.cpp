// Program plus verify of four blank 8748H parts (1 KB each) on the simulated MCS-48
// gang adaptor, random bytes. Reports the simulated time by step: the pulses the parts
// measured beside those the algorithm prescribes (for each socket in turn one 1-ms
// pulse and its 1-ms over-program pulse, each given to all four sockets), the other
// waits, the port transfers and the clock reads; and checks that it takes less than
// one second of wall time.

#include <random>
#include <vector>

#include "mcs48/gang.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/mcs48.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("8748-mcu", sim::chips::make_mcs48_gang("8748h"),
                     {.config = bench_rig::dac_offsets("8748-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::Mcs48Gang& parts = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x400);
  const console::Buffer buffer(bytes, {0x2000, 0});
  const mcs48::Selected t = *mcs48::select(1);
  const mcu_eprom::Zone zone{0, 0x3FF, 0, 0x400};
  mcs48::Gang gang(rig.port(), rig.console());

  const bench_time::Measure measure(rig.programmer);
  gang.progop(t, zone, buffer);
  bool ok = !gang.results().failed[0] && !gang.results().failed[1] && !gang.results().failed[2] &&
            !gang.results().failed[3];
  for (int s = 0; s < mcs48::kSockets; ++s) ok = gang.verifyop(t, s, zone, buffer) == 0 && ok;
  const double measured_ms = double(parts.chip(0)->pulse_ns()) / 1e6;
  const double prescribed_ms = 0x400 * mcs48::kSockets * (1 + 1);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_8748h_x4", "8748-mcu gang program+verify",
                                    program_and_verify);
}
