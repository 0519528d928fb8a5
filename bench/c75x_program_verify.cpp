// Program plus verify of a blank S87C054 (the zone 0-CFFFh: 16 KB and 4 KB around the
// hole at 4000h-BFFFh) and of an S87C751 (2 KB under a random 16-byte key) on their
// simulated parts, random data. Reports the simulated time by step: the pulses the part
// measured beside the five 50 us pulses a byte prescribes, the other waits (the mode
// strobes and power-downs among them), the port transfers and the clock reads; and
// checks it takes less than one second of wall time.

#include <array>
#include <random>
#include <vector>

#include "c75x/device.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/c75x.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  int type;
  const char* chip;
  std::uint32_t cells;  // the bytes the part has in the zone
};

constexpr std::array<Case, 2> kCases{{{"program_verify_87c054", 2, "philips87c054", 0x5000},
                                      {"program_verify_87c751", 0, "philips87c751", 0x800}}};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  bench_rig::Rig rig("87c751-mcu", sim::chips::make_c75x_part(c.chip),
                     {.config = bench_rig::dac_offsets("87c751-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::C75xChip& part = rig.part;
  const c75x::TypeRow& t = *c75x::row(0, c.type);
  std::mt19937 random(1);
  std::vector<std::uint8_t> data = bench_rig::random_bytes(0x10000, random);
  const console::Buffer buffer(data, {0x2000, 0});
  mcs51_encryption::KeyTable key(c75x::kKeyHeld);
  key.reset(t.table);
  for (int i = 0; i < t.table; ++i) key.set(i, std::uint8_t(random()));
  const mcu_eprom::Zone zone{0, t.size - 1, 0, t.size};
  c75x::Device device(rig.port(), rig.console());

  const bench_time::Measure measure(rig.programmer);
  if (t.table) device.encryptop(t, key);
  bool ok = device.progop(t, zone, buffer, key) == c75x::kOk;
  ok = ok && device.verifyop(t, zone, buffer, key) == c75x::kOk;
  const sim::chips::Mcs51Pulses& code = part.core().pulses(sim::chips::Mcs51Target::Code);
  const sim::chips::Mcs51Pulses& table = part.core().pulses(sim::chips::Mcs51Target::Key);
  const double measured_ms = double(code.ns + table.ns) / 1e6;
  const double prescribed_ms = double(c.cells + std::uint32_t(t.table)) * 5 * 0.05;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && part.hole_pulses() == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program_and_verify, "program or verify failed",
                                     "87c751-mcu program+verify");
}
