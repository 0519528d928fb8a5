// P on a blank PIC12C509 (1024 words, random words) on its simulated part: program with
// the verifies at both supply margins, then the configuration and IDs with theirs.
// Reports the simulated time by step: the pulses the part measured beside those the
// algorithm prescribes (each word that takes at its first try: begin programming with its
// 1 ms, the 1 ms pulse wait, then an over-programming pulse of begin's 1 ms alone; the
// configuration word's 1 + 10 ms, each ID's 1 + 1 ms), the other waits (1 ms after every
// command, the power sequences), the port transfers and the clock reads; and checks
// that it takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pic12c5xx/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/pic12c5xx.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr std::uint32_t kWords = 1024;

bench_time::SimulatedTime program_sequence() {
  bench_rig::Rig rig("pic12c5xx-mcu", sim::chips::make_pic12c5xx_chip("pic12c509"),
                     {.config = bench_rig::dac_offsets("pic12c5xx-mcu"), .screen = bench_rig::Screen{}});
  sim::chips::Pic12c5xxChip& part = rig.part;
  std::vector<std::uint8_t> bytes(0x10000, 0xFF);
  std::mt19937 random(1);
  for (std::uint32_t w = 0; w < kWords - 1; ++w) bytes[2 * w] = std::uint8_t(random()), bytes[2 * w + 1] = random() & 0x0F;
  console::Buffer buffer(bytes, {0x2000, 0});
  pic12c5xx::Working working;
  working.last_word = kWords - 1;
  pic12c5xx::ConfigImage image;
  image.config = 0x1D;
  image.ids = {1, 2, 3, 4};
  pic12c5xx::Pic12Module module(rig.port(), rig.console(),
                                {.working = [working] { return working; },
                                 .zone = [] { return pic12c5xx::WalkZone{0, 2 * kWords - 1, 0, kWords - 1}; },
                                 .buffer = &buffer,
                                 .image = &image});

  const bench_time::Measure measure(rig.programmer);
  using pic12c5xx::Supply;
  const bool ok = module.progop() == pic12c5xx::kProgramPassed &&
                  module.verifyop(Supply::Low) == pic12c5xx::kVerifyPassed &&
                  module.verifyop(Supply::High) == pic12c5xx::kVerifyPassed &&
                  module.progcfg_op() == pic12c5xx::kConfigProgramPassed &&
                  module.verifycfg_op(Supply::Low) == pic12c5xx::kConfigVerifyPassed &&
                  module.verifycfg_op(Supply::High) == pic12c5xx::kConfigVerifyPassed;
  const double measured_ms = double(part.cells().pulse_ns()) / 1e6;
  const double prescribed_ms = double(kWords - 1) * (2.0 + 1.0) + (1.0 + 10.0) + 4 * (1.0 + 1.0);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "pic12c509_program", "pic12c5xx-mcu P on a PIC12C509",
                                    program_sequence);
}
