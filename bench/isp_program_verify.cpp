// Program plus verify of an ispLSI1032 and a pLSI2064 on simulated parts from random
// fuse maps, through plsi-cpld's serial ISP protocol. Reports the simulated time by step:
// the erase and program pulses the part carried out beside the sum the timing of its
// signature prescribes (the ispLSI's fixed set: 200 ms and 80 ms; the pLSI's erase code
// 3 and program code 3: 100 ms and 10 ms), the port clocks, the other waits (the supply
// and the Vop/VHH ramps, the verify loads, the power-downs), the port transfers and the
// clock reads; and checks that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "plsi/protocol.hpp"
#include "sim/chips/cpld-jedec/isp_lsi.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

struct Case {
  const char* name;
  const char* part;
  int type;
  double erase_ms, program_ms;
};

bench_time::SimulatedTime run(const Case& c) {
  std::string error;
  bench_rig::Rig rig("plsi-cpld", sim::chips::make_isp(c.part, sim::chips::kIspRangeWiring, error),
                     {.config = bench_rig::dac_offsets("plsi-cpld")});
  sim::chips::IspChip* chip = &rig.part;
  const plsi::PlsiTypeRow& row = plsi::type_row(c.type);
  std::mt19937 random(1);
  std::vector<std::uint8_t> map(65536, 0);
  for (std::uint32_t i = 0; i < plsi::fuse_count(row) / 8; ++i) map[i] = std::uint8_t(random());
  plsi::PlsiProtocol protocol(rig.port(), c.type);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = protocol.progop(plsi::FuseBits{map});
  const int verified = protocol.verifyop(plsi::FuseBits{map});
  const double prescribed_ms = c.erase_ms + 2.0 * row.rows * c.program_ms;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("plsi-cpld %s: %d erase and %d program pulses, %.1f ms prescribed, %.1f ms carried out; beside them "
              "%llu port clocks\n",
              row.name, chip->erase_pulses(), chip->program_pulses(), prescribed_ms, measured_ms,
              static_cast<unsigned long long>(chip->clocks()));
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == plsi::kOk && verified == plsi::kOk && rig.programmer.breaches().empty();
  return o;
}

constexpr Case kCases[] = {
    {"isp/ispLSI1032", "isplsi1032", 11, 200.0, 80.0},
    {"isp/pLSI2064", "plsi2064", 7, 100.0, 10.0},
};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run, "program or verify failed", "plsi-cpld program+verify");
}
