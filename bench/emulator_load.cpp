// A 64 KB load of a simulated x512 emulator module, random bytes: the write pass, SW1
// turned to RD, the verify. The simulated time by step (the write pass has no pulses:
// its time is the port transfers of every address, byte and strobe), and a check that it
// takes less than one second of wall time.

#include <random>
#include <vector>

#include "emulator/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/emulator.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kX512 = 5;

bench_time::SimulatedTime load_64k() {
  sim::SimulatedProgrammer programmer;
  auto model = sim::chips::make_emulator("emulator+size=x512+turn=65536");
  const sim::chips::Emulator& part = *model;
  programmer.plug(std::move(model));
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  machine.attach(&keys);
  console::Console console(machine, *console::screen_profile_for("eprom-emulator"));
  console.get_video_mode();
  auto port = port::Port::create("eprom-emulator", programmer);
  port->io.set_base(0x2E0);
  std::vector<std::uint8_t> bytes(0x10000);
  std::mt19937 random(1);
  for (auto& b : bytes) b = std::uint8_t(random());
  console::Buffer buffer(bytes, {0x2000, 0});

  emulator::ModuleInputs in;
  in.size = [] { return std::optional<int>(kX512); };
  in.zone = [] { return even_odd::Zone{0, 0xFFFF, 0, 0x10000}; };
  in.buffer = &buffer;
  emulator::EmulatorModule module(*port, console, in);
  module.supply_on();

  const bench_time::Measure measure(programmer);
  const int programmed = module.operate(device::Op::Program, {});
  const int verified = module.operate(device::Op::Verify, {});
  bench_time::SimulatedTime o = measure.done(0, 0, 0);
  machine.attach(nullptr);
  bool same = true;
  for (std::uint32_t a = 0; a < 0x10000; ++a) same = same && part.byte(a) == bytes[a];
  o.ok = programmed == emulator::kOk && verified == emulator::kOk && same && programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "emulator_load_64k", "eprom-emulator", load_64k);
}
