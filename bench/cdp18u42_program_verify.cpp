// Program plus verify of a whole blank CDP18U42 (256 bytes) on its simulated adaptor,
// random bytes: the simulated time by step, the pulses the part measured beside the
// 256 x 10 ms the algorithm prescribes, the other waits, the port transfers and the
// clock reads; and a check that it takes less than one second of wall time.

#include <random>
#include <vector>

#include "cdp18u42/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/cdp18u42.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

bench_time::SimulatedTime program_and_verify() {
  sim::SimulatedProgrammer programmer;
  auto model = sim::chips::make_cdp18u42("cdp18u42");
  const sim::chips::Cdp18u42& part = *model;
  programmer.plug(std::move(model));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("cdp18u42-prom"));
  console.get_video_mode();
  auto port = port::Port::create("cdp18u42-prom", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(512);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});

  mcu_eprom::TypeSetting setting;
  setting.vpp_index = 7;
  setting.vpp_code = 200;
  const mcu_eprom::Zone zone{0, 255, 0, 256};
  auto module = cdp18u42::make_module({*port, console, [setting] { return setting; }, [zone] { return zone; }, buffer});

  const bench_time::Measure measure(programmer);
  const int programmed = module->operate(device::Op::Program, {});
  const int verified = module->operate(device::Op::Verify, {});
  const double prescribed_ms = 256 * 10.0;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, double(part.cells().pulse_ns()) / 1e6, prescribed_ms);
  machine.attach(nullptr);
  o.ok = programmed == 0 && verified == 0 && part.cells().pulses() == 256 && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "program_verify_cdp18u42", "cdp18u42", program_and_verify);
}
