// Program plus verify of four blank 8748H parts (1 KB each) on the simulated MCS-48
// gang adaptor, random bytes. Reports the simulated time by step: the pulses the parts
// measured beside those the algorithm prescribes (for each socket in turn one 1-ms
// pulse and its 1-ms over-program pulse, each given to all four sockets), the other
// waits, the port transfers and the clock reads; and checks that it takes less than
// one second of wall time.

#include <random>
#include <vector>

#include "backends/backend.hpp"
#include "mcs48/gang.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcs48.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  sim::SimConfig config;
  if (auto pins = port::pin_driver_profile("8748-mcu")) config = backends::with_dac_offsets(config, pins->voltages);
  sim::SimulatedProgrammer programmer(config);
  auto model = sim::chips::make_mcs48_gang("8748h");
  const sim::chips::Mcs48Gang& parts = *model;
  programmer.plug(std::move(model));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  keys.set_idle_polls(1'000'000'000);
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("8748-mcu"));
  console.get_video_mode();
  auto port = port::Port::create("8748-mcu", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(0x400);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  const console::Buffer buffer(bytes, {0x2000, 0});
  const mcs48::Selected t = *mcs48::select(1);
  const mcu_eprom::Zone zone{0, 0x3FF, 0, 0x400};
  mcs48::Gang gang(*port, console);

  const bench_time::Measure measure(programmer);
  gang.progop(t, zone, buffer);
  bool ok = !gang.results().failed[0] && !gang.results().failed[1] && !gang.results().failed[2] &&
            !gang.results().failed[3];
  for (int s = 0; s < mcs48::kSockets; ++s) ok = gang.verifyop(t, s, zone, buffer) == 0 && ok;
  const double measured_ms = double(parts.chip(0)->pulse_ns()) / 1e6;
  const double prescribed_ms = 0x400 * mcs48::kSockets * (1 + 1);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms, prescribed_ms);
  machine.attach(nullptr);
  o.ok = ok && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_8748h_x4", "8748-mcu gang program+verify",
                                    program_and_verify);
}
