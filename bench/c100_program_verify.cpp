// Program plus verify of a blank 97C100 (32 KB, 25 pulses of 100 us a byte) on its
// simulated part, random data and a random key. Reports the simulated time by step: the
// pulses the part measured beside the 25 x 100 us a byte prescribes, the other waits
// (the signature checks and power-downs among them), the port transfers and the clock
// reads; and checks it takes less than one second of wall time.

#include <array>
#include <random>
#include <vector>

#include "c100/device.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/c100.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
};

constexpr std::array<Case, 1> kCases{{{"program_verify_97c100"}}};
constexpr std::uint32_t kSize = 0x8000;

bench_time::SimulatedTime program_and_verify(const Case&) {
  bench_rig::Rig rig("97c100-mcu", sim::chips::make_c100_part("philips97c100"),
                     {.config = bench_rig::dac_offsets("97c100-mcu"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::C100Chip& part = rig.part;
  std::mt19937 random(1);
  std::vector<std::uint8_t> data = bench_rig::random_bytes(kSize, random);
  const console::Buffer buffer(data, {0x2000, 0});
  mcs51_encryption::KeyTable key(c100::kKeyBytes);
  key.reset(c100::kKeyBytes);
  for (int i = 0; i < c100::kKeyBytes; ++i) key.set(i, std::uint8_t(random()));
  const mcu_eprom::Zone zone{0, kSize - 1, 0, kSize};
  c100::Device device(rig.port(), rig.console());

  const bench_time::Measure measure(rig.programmer);
  bool ok = device.encryptop(key) == c100::kOk;
  ok = ok && device.progop(zone, buffer, key) == c100::kOk;
  ok = ok && device.verifyop(zone, buffer, key) == c100::kOk;
  const sim::chips::Mcs51Pulses& code = part.core().pulses(sim::chips::Mcs51Target::Code);
  const sim::chips::Mcs51Pulses& table = part.core().pulses(sim::chips::Mcs51Target::Key);
  const double measured_ms = double(code.ns + table.ns) / 1e6;
  const double prescribed_ms = double(kSize + c100::kKeyBytes) * 25 * 0.1;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program_and_verify, "program or verify failed",
                                     "97c100-mcu program+verify");
}
