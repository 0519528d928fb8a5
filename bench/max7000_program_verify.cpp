// Program plus verify of an EPM7128 (EPM7128LC84, epm7000-cpld) on the simulated part,
// from a POF image of random fuse bits in the buffer. Reports the simulated time by
// step: the programming pulses the part carried out beside the sum of the Tpg pulses
// its ID row prescribes, the other waits (power-up, Vop ramps, power-down), the port
// transfers of the row codes, chain shifts and sense reads, and the clock reads; and
// checks that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "max7000/module.hpp"
#include "pof_image/pof_image.hpp"
#include "sim/chips/cpld-pof/max7000.hpp"
#include "sim/programmer.hpp"

namespace {

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("epm7000-cpld", sim::chips::make_max7000_chip("epm7128"));
  sim::chips::Max7000Chip& chip = rig.part;
  console::Buffer buffer(std::vector<std::uint8_t>(8192, 0), {0x2000, 0});
  console::Buffer display(std::vector<std::uint8_t>(8192, 0), {0x3000, 0});
  max7000::Max7000Module module(rig.port(), max7000::Program::Epm7000, buffer, display);
  module.select(0);
  max7000::lay_empty_image(max7000::Program::Epm7000, 0, buffer);
  std::mt19937 random(1);
  for (std::uint32_t n = 0; n < 57856; ++n) pof_image::set_fuse_bit(buffer, n, random() & 1);
  // The encoded fields (4 bits each): a row number or all ones.
  for (std::uint32_t f = 0; f < 288; ++f) {
    const unsigned v = random() % 14, value = v == 13 ? 15 : v;
    for (int i = 0; i < 4; ++i) pof_image::set_fuse_bit(buffer, 57856 + 4 * f + std::uint32_t(i), value >> (3 - i) & 1);
  }
  for (std::uint32_t n = 59008; n < 59136; ++n) pof_image::set_fuse_bit(buffer, n, random() & 1);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.operate(device::Op::Program, {});
  const int verified = module.operate(device::Op::Verify, {});
  const double measured_ms = double(chip.program_pulse_ns()) / 1e6;
  bench_time::SimulatedTime o =
      measure.done(double(chip.program_pulses()) * module.driver()->timing.tpg_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "epm7128_program_verify", "epm7000-cpld", program_verify);
}
