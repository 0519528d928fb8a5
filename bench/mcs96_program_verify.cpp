// Program plus verify of a blank 87C196CB (2000h-FFFFh) on the simulated socket, random
// words. Reports the simulated time by step: the pulses the part measured beside those
// the algorithm prescribes (a train of 25 pulses of 0.1 ms a word outside the reserved
// window), the other waits, the port transfers and the clock reads; and checks that it
// takes less than one second of wall time.

#include <random>
#include <vector>

#include "mcs96/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/mcs96.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  bench_rig::Rig rig("87c196-mcu", sim::chips::make_mcs96_chip("87c196cb"),
                     {.config = bench_rig::dac_offsets("87c196-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::Mcs96Chip& part = rig.part;
  const mcs96::Selected t = *mcs96::select(24);
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x2000, 0});
  const mcu_eprom::Zone zone{0x2000, 0xFFFF, 0x2000, 0x10000};
  mcs96::Mcs96Module module(rig.port(), rig.console(),
                            {[t] { return std::optional(t); }, [zone] { return zone; }, buffer});

  const bench_time::Measure measure(rig.programmer);
  bool ok = module.progop(t) == 0;
  ok = module.verifyop(t) == 0 && ok;
  int words = 0;
  for (std::uint32_t a = 0x2000; a < 0x10000; a += 2) words += !t.reserved(a);
  const double measured_ms = double(part.pulse_ns()) / 1e6;
  const double prescribed_ms = words * t.pulses * 0.1;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_87c196cb", "87c196-mcu program+verify",
                                    program_and_verify);
}
