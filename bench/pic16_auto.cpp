// A on a blank PIC16C74 (4096 random words) on its simulated part: blank check, program
// with the IDs, verify, the configuration with its protection bits cleared and its verify.
// Reports the simulated time by step: the pulses the part measured beside those the
// algorithm prescribes (each word and ID that takes at its first try: 100 us, then 3 x
// 100 us of over-programming; the configuration word's ten pulses of 100 us), the other
// waits (100 us after each load, 10 us after each read, the power sequences), the port
// transfers and the clock reads; and checks that it takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "pic16/module.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kPic16C74 = 9;

bench_time::SimulatedTime auto_sequence() {
  bench_rig::Rig rig("pic16-mcu", sim::chips::make_pic16_serial_chip("pic16c74"),
                     {.config = bench_rig::dac_offsets("pic16-mcu")});
  sim::chips::Pic16SerialChip& part = rig.part;
  const auto tables = pic16::tables();
  const pic16::Working working = *pic16::decode(*tables.row(0, kPic16C74), kPic16C74);
  std::vector<std::uint8_t> bytes(0x10000, 0);
  std::mt19937 random(1);
  for (std::uint32_t w = 0; w < working.words; ++w) bytes[2 * w] = std::uint8_t(random()), bytes[2 * w + 1] = random() & 0x3F;
  console::Buffer buffer(bytes, {0x2000, 0});
  pic16::IdConfig values;
  values.config = 0x7D;
  values.ids = {1, 2, 3, 4};
  pic16::Pic16Module module(rig.port(), {.working = [working] { return working; },
                                    .zone = [working] { return pic16::Zone{0, 2 * working.words - 1, 0xD000}; },
                                    .buffer = &buffer,
                                    .values = &values});
  const auto security = [&module](pic16::PicOp op) {
    return module.operate(device::Op::Security, device::Selector{int(op)});
  };

  const bench_time::Measure measure(rig.programmer);
  const bool ok = security(pic16::PicOp::AutoBlank) == pic16::kPassed && module.progop(true) == pic16::kPassed &&
                  module.verifyop(1) == pic16::kPassed &&
                  security(pic16::PicOp::AutoConfigProgram) == pic16::kPassed &&
                  security(pic16::PicOp::AutoConfigVerify) == pic16::kPassed;
  const double measured_ms = double(part.pulse_ns()) / 1e6;
  const double prescribed_ms = double(working.words + 4) * (0.1 + 0.3) + 10 * 0.1;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = ok && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "pic16c74_auto", "pic16-mcu A on a PIC16C74", auto_sequence);
}
