// Program plus verify of a blank C515C-8E (64 KB, one 300-us pulse a byte on the
// multiplexed bus) and a blank C164CI-8EM (32 K words, one 100-us pulse a word) on their
// simulated parts, random data. Reports the simulated time by step: the pulses the part
// measured beside those the type's pulse variant prescribes, the other waits, the port
// transfers and the clock reads; and checks each takes less than one second of wall time.

#include <array>
#include <random>
#include <vector>

#include "mcu552/device.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/mcu552.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  int maker, type;
  const char* chip;
  double pulse_ms;  // the prescribed pulse of one unit
};

constexpr std::array<Case, 2> kCases{{
    {"program_verify_c515c8e", mcu552::kSiemens, 3, "siemensc515c8e", 0.3},
    {"program_verify_c164ci8em", mcu552::kSiemens, 4, "siemensc164ci8em", 0.1},
}};

bench_time::SimulatedTime program_and_verify(const Case& c) {
  bench_rig::Rig rig("mcu-87c552", sim::chips::make_mcu552_part(c.chip),
                     {.config = bench_rig::dac_offsets("mcu-87c552"),
                      .screen = bench_rig::Screen{.idle_polls = 1'000'000'000}});
  const sim::chips::Mcu552Chip& part = rig.part;
  const mcu552::Selected t = *mcu552::select(c.maker, c.type);
  const std::uint32_t bytes = t.row->size * (t.row->word_wide ? 2 : 1);
  std::vector<std::uint8_t> data = bench_rig::random_bytes(bytes);
  const console::Buffer buffer(data, {0x2000, 0});
  mcs51_encryption::KeyTable key(mcu552::kKeyHeld);
  key.reset(t.row->encryption);
  const mcu_eprom::Zone zone{0, t.row->size - 1, 0, t.row->size};
  mcu552::Device device(rig.port(), rig.console());

  const bench_time::Measure measure(rig.programmer);
  bool ok = device.progop(t, zone, buffer, key) == mcu552::kOk;
  ok = ok && device.verifyop(t, zone, buffer, key) == mcu552::kOk;
  const double measured_ms = double(part.view().cells->pulse_ns()) / 1e6;
  const double prescribed_ms = double(t.row->size) * c.pulse_ms;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program_and_verify, "program or verify failed",
                                     "mcu-87c552 program+verify");
}
