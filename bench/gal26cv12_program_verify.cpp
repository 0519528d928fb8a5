// One program plus verify of each gal26cv12-pld type on its simulated part through the
// module. Reports the simulated time by step beside the pulses the drivers prescribe
// (GAL26CV12, algorithm code 0: the 100 ms erase, then a 10 ms pulse for each of the 52
// array rows, the UES row, the architecture row and, for device code 59h, the
// product-term row; PALCE26V12H and H/4: the 100 ms erase, then a 50 ms Vhh pulse for
// each of the 52 array rows and the four S rows; PALCE24V10H/Q: the 100 ms erase, then
// a 50 ms pulse for each of the 48 array rows, the UES, PTD and four architecture rows),
// and checks that each takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"

#include "gal26cv12/module.hpp"
#include "sim/chips/pld/gal26cv12.hpp"
#include "sim/chips/pld/palce24v10.hpp"
#include "sim/chips/pld/palce26v12.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  int maker, type;
  double prescribed_ms;
  std::uint8_t device = sim::chips::kGal26cv12Device;  // of a GAL26CV12
};

bench_rig::PickedSocket socket_for(const Case& c) {
  namespace chips = sim::chips;
  using bench_rig::picked;
  if (c.maker == 0) {
    const std::array<std::optional<chips::Gal22v10Part>, 4> parts{chips::gal26cv12_part(0, c.device)};
    return picked(std::make_unique<chips::Gal22v10Gang>(chips::Gal22v10Wiring{}, parts));
  }
  if (c.type == 2) return picked(std::make_unique<chips::Palce24v10Socket>(chips::Palce24v10Part{}));
  return picked(std::make_unique<chips::Palce26v12Socket>(chips::palce26v12_part(c.type == 1)));
}

bench_time::SimulatedTime program_and_verify(const Case& c) {
  bench_rig::PickedSocket socket = socket_for(c);
  const std::function<std::uint64_t()> pulse_ns = socket.pulse_ns;
  bench_rig::Rig rig("gal26cv12-pld", std::move(socket.socket), bench_rig::kScreen);
  console::Buffer buffer(std::vector<std::uint8_t>(16384, '0'), {0x2000, 0});
  console::Buffer work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0});
  device::Selection selection;
  selection.mfgno = std::int16_t(c.maker);
  selection.typno = std::int16_t(c.type);
  gal26cv12::Module module({rig.port(), rig.console(), buffer, work, selection});
  std::mt19937 random(1);
  for (int n = 0; n < module.type()->geometry.fuse_count(); ++n)
    buffer.WriteToBuffer(random() & 1 ? '1' : '0', std::uint32_t(n));

  const bench_time::Measure measure(rig.programmer);
  auto step = [&](device::Op op) {
    module.operate(device::Op::ToWork, {});
    return module.operate(op, {});
  };
  const int programmed = step(device::Op::Program);
  const int verified = step(device::Op::Verify);

  const double pulses_ms = double(pulse_ns()) / 1e6;
  bench_time::SimulatedTime t = measure.done(c.prescribed_ms, pulses_ms);
  t.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const Case cases[] = {
      {"gal26cv12_program_verify", 0, 0, 100.0 + 54 * 10.0},
      {"gal26cv12_59h_program_verify", 0, 0, 100.0 + 55 * 10.0, sim::chips::kGal26cv12PtDevice},
      {"palce26v12h_program_verify", 1, 0, 100.0 + 56 * 50.0},
      {"palce26v12h4_program_verify", 1, 1, 100.0 + 56 * 50.0},
      {"palce24v10hq_program_verify", 1, 2, 100.0 + 54 * 50.0}};
  return bench_time::run_cases<Case>(argc, argv, cases, program_and_verify, "program and verify did not pass",
                                     "one program plus verify of one part");
}
