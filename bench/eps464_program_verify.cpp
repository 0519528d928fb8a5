// Program plus verify of a blank EPS464 (eps464-pld) on the simulated part, from a tag-7
// image of random cells in the buffer. Reports the simulated time by step: the
// programming pulses the part carried out beside those the cell loop prescribes (a cell
// that takes at its first try: one 0.2 ms pulse, then 2 x 0.2 ms of over-programming),
// the other waits (power-up, ID passes, Vhh ramps, power-down), the port transfers and
// the clock reads; and checks that the run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "eps464/driver.hpp"
#include "eps464/operations.hpp"
#include "eps464/types.hpp"
#include "sim/chips/cpld-pof/eps464.hpp"
#include "sim/programmer.hpp"
#include "tag7_cells.hpp"

namespace {

constexpr double kCellMs = 0.2 + 2 * 0.2;

bench_time::SimulatedTime program_verify() {
  bench_rig::Rig rig("eps464-pld", sim::chips::make_eps464_chip("eps464"));
  sim::chips::Eps464Chip& chip = rig.part;
  const eps464::TypeRecord& type = eps464::eps464_type();
  std::vector<std::uint8_t> image(65536, 0);
  const std::string file = tag7_cells::pof_file(eps464::packet_layout(type), "EPS464", 1);
  std::copy(file.begin(), file.end(), image.begin());
  console::Buffer buffer(image, {0x2000, 0});
  max5000::DriverSwitches switches;
  eps464::Driver driver(rig.port(), type, switches);
  eps464::CellOperations ops(driver);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop(buffer);
  const int verified = ops.verifyop(buffer);
  const double measured_ms = double(chip.program_pulse_ns()) / 1e6;
  bench_time::SimulatedTime o = measure.done(double(chip.program_pulses() / 2) * kCellMs, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "eps464_program_verify", "eps464-pld", program_verify);
}
