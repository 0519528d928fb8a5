// Program plus verify of a MAPL 144 (variant A) and of a PZ5128 on simulated parts from
// random fuse maps, both over the serial shift-chain engine. Reports the simulated time by
// step: the program and erase pulses the part carried out beside the sum the algorithm
// prescribes, the shift clocks (the PZ's 10 us before each), the other waits (power-up,
// settling, read strobes, power-down), the port transfers and the clock reads; and checks
// that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "mapl/driver.hpp"
#include "pz/protocol.hpp"
#include "sim/chips/cpld-jedec/mapl.hpp"
#include "sim/chips/cpld-jedec/pz.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  const char* program;
};

bench_time::SimulatedTime run_mapl() {
  std::string error;
  bench_rig::Rig rig("mapl-pld", sim::chips::make_mapl("mapl144", error),
                     {.config = bench_rig::dac_offsets("mapl-pld")});
  sim::chips::MaplChip* chip = &rig.part;
  std::mt19937 random(1);
  std::vector<std::uint8_t> image(mapl::kImageBytes, '1'), work(mapl::kImageBytes, '0');
  for (std::uint32_t f = 0; f < mapl::regions(mapl::kMapl144).ues.end(); ++f) image[f] = random() & 1 ? '1' : '0';
  mapl::MaplDriver driver(rig.port(), mapl::kMapl144);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop_mapl(image);
  const int verified = driver.verifyop_mapl(image, work);
  // One 50 ms erase, then 59 rows of each of 8 blocks and 6 architecture rows at 80 ms.
  const double prescribed_ms = 50.0 + (8 * 59 + 6) * 80.0;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("mapl-pld MAPL 144: %d program and %d erase pulses, %.1f ms prescribed, %.1f ms carried out; beside "
              "them %llu register clocks\n",
              chip->program_pulses(), chip->erase_pulses(), prescribed_ms, measured_ms,
              static_cast<unsigned long long>(chip->shifts()));
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == mapl::kOk && verified == mapl::kOk && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime run_pz() {
  constexpr int kPz5128 = 7;
  std::string error;
  bench_rig::Rig rig("pz5032-cpld", sim::chips::make_pz("pz5128", error),
                     {.config = bench_rig::dac_offsets("pz5032-cpld")});
  sim::chips::PzChip* chip = &rig.part;
  const pz::PzTypeRow& row = pz::type_row(kPz5128);
  std::mt19937 random(1);
  std::vector<std::uint8_t> map(16384, 0xFF), image_bytes(pz::image_bytes(row));
  for (std::uint32_t i = 0; i < (pz::jedec_fuses(row) + 7) / 8; ++i) map[i] = std::uint8_t(random());
  pz::DeviceImage image(row, image_bytes);
  pz::jedec_to_image(pz::FuseBits{map}, image);
  pz::PzProtocol protocol(rig.port(), kPz5128);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = protocol.progop(image);
  const int verified = protocol.verifyop(image);
  // 41 columns of each half at 150 ms.
  const double prescribed_ms = 2 * 41 * 150.0;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("pz5032-cpld PZ5128: %d program pulses and %d read strobes, %.1f ms prescribed, %.1f ms carried out; "
              "beside them %llu shift clocks (%.1f ms of their 10 us waits)\n",
              chip->program_pulses(), chip->read_pulses(), prescribed_ms, measured_ms,
              static_cast<unsigned long long>(chip->shifts()), double(chip->shifts()) * 0.01);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == pz::kOk && verified == pz::kVerified && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime run_case(const Case& c) {
  return std::string(c.program) == "mapl-pld" ? run_mapl() : run_pz();
}

constexpr Case kCases[] = {{"mapl-pld MAPL 144", "mapl-pld"}, {"pz5032-cpld PZ5128", "pz5032-cpld"}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "shift-chain program plus verify");
}
