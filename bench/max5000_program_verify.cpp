// Program plus verify of an EPM5192 (max5000-cpld) on the simulated part, from a tag-7
// image of random cells in the buffer. Reports the simulated time by step: the
// programming pulses the part carried out beside the 0.1 ms each the data-line sequence
// prescribes, the other waits (power-up, ID passes, Vop ramps, power-down), the port
// transfers of the addresses, data and reads, and the clock reads; and checks that the
// run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/operations.hpp"
#include "sim/chips/cpld-pof/max5000.hpp"
#include "sim/programmer.hpp"

namespace {

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("max5000-cpld", sim::chips::make_max5000_chip("epm5192"));
  sim::chips::Max5000Chip& chip = rig.part;
  const max5000::DeviceTypeEntry type = *max5000::device_type(max5000::Maker::Altera, 4);
  console::Buffer buffer(std::vector<std::uint8_t>(max5000::kBufferLength, 0), {0x2000, 0});
  max5000::lay_empty_image(type, max5000::pof_name(max5000::Maker::Altera, type), buffer);
  std::mt19937 random(1);
  max5000::walk_cells(buffer, [&](const max5000::Cell& c) {
    max5000::store_cell(buffer, c, std::uint16_t(random() & c.mask));
    return true;
  });
  max5000::DriverSwitches switches;
  max5000::Driver driver(rig.port(), type, switches);
  max5000::CellOperations ops(driver);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop(buffer);
  const int verified = ops.verifyop(buffer);
  const double measured_ms = double(chip.program_pulse_ns()) / 1e6;
  bench_time::SimulatedTime o = measure.done(double(chip.program_pulses()) * 0.1, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "epm5192_program_verify", "max5000-cpld", program_verify);
}
