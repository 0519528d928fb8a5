// Program plus verify of an EPM5192(NEW ID) (max5000-cpld) on the simulated
// command-register part, from a tag-7 image of random cells in the buffer, through the
// region shadow: the raw read the program starts from, two pulses and two checks a
// physical cell, the read-back at the lower level, the verify's raw read. Reports the
// simulated time beside the sum of the prescribed pulses (2 x 0.2 ms a cell), and checks
// that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "max5000/driver.hpp"
#include "max5000/image.hpp"
#include "max5000/region_operations.hpp"
#include "sim/chips/cpld-pof/max5000_command.hpp"
#include "sim/programmer.hpp"

namespace {

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("max5000-cpld", sim::chips::make_max5000_command_chip("epm5192a"));
  sim::chips::Max5000CommandChip& chip = rig.part;
  const max5000::DeviceTypeEntry type = *max5000::device_type(max5000::Maker::Altera, 8);
  console::Buffer buffer(std::vector<std::uint8_t>(max5000::kBufferLength, 0), {0x2000, 0});
  max5000::lay_empty_image(type, max5000::pof_name(max5000::Maker::Altera, type), buffer);
  std::mt19937 random(1);
  const auto spare = std::uint16_t(random());  // column 322: one spare row a bit, shared
  max5000::walk_cells(buffer, [&](const max5000::Cell& c) {
    max5000::store_cell(buffer, c, std::uint16_t((c.column == 322 ? spare : random()) & c.mask));
    return true;
  });
  max5000::DriverSwitches switches;
  max5000::Driver driver(rig.port(), type, switches);
  const auto map = max5000::make_region_map(type.devclass);
  std::vector<std::uint8_t> shadow;
  max5000::RegionOperations ops(driver, *map, shadow);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop(buffer);
  const int verified = ops.verifyop(buffer);
  const double measured_ms = double(chip.program_pulse_ns()) / 1e6;
  bench_time::SimulatedTime o = measure.done(double(chip.program_pulses()) * 0.2, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "epm5192_new_id_program_verify", "max5000-cpld", program_verify);
}
