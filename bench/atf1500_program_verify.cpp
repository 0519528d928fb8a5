// Program plus verify of an ATF1500A by its row protocol and of an ATF1508J84 through its
// test port, on simulated parts from random fuse maps. Reports the simulated time by step:
// the pulses (row protocol: program and erase pulses; test port: the row writes and
// fetches in Run-Test/Idle) the part carried out beside the sum the algorithm prescribes,
// the clocks of the row register or TCK periods (two port transfers each, counted among
// the transfers), the other waits (power-up, settling, power-down), the port transfers
// and the clock reads; and checks that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "atf1500/operations.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/atf1500.hpp"
#include "sim/chips/cpld-jedec/atf1508.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  int type;
};

std::vector<std::uint8_t> random_map(int type) {
  std::vector<std::uint8_t> map(16384, 0xFF);
  std::mt19937 random(1);
  const std::uint32_t fuses = atf1500::geometry(type).fuses;
  for (std::uint32_t f = 0; f < fuses; ++f)
    if (random() & 1) map[f / 8] = std::uint8_t(map[f / 8] & ~(1u << (f % 8)));
  return map;
}

bench_time::SimulatedTime run_case(const Case& c) {
  std::string error;
  sim::chips::Atf1500Chip* row_chip = nullptr;
  sim::chips::Atf1508Chip* port_chip = nullptr;
  std::unique_ptr<sim::ChipModel> part;
  if (c.type == 1) {
    auto made = sim::chips::make_atf1500("atf1500a", error);
    row_chip = made.get();
    part = std::move(made);
  } else {
    auto made = sim::chips::make_atf1508("atf1508", error);
    port_chip = made.get();
    part = std::move(made);
  }
  bench_rig::Rig rig("atf1500-cpld", std::move(part), {.config = bench_rig::dac_offsets("atf1500-cpld")});
  std::vector<std::uint8_t> map = random_map(c.type), read(map.size());
  atf1500::AtfOperations ops(rig.port(), c.type);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = ops.progop({map}, {read});
  const int verified = ops.verifyop({map}, {read});
  double prescribed_ms = 0, measured_ms = 0;
  if (row_chip) {
    // The blank ATF1500A answers signature entry 1: erase pulses of 184 ms, row pulses of 5 ms.
    const int rows = 152;
    prescribed_ms = 3 * 184.0 + 2 * (rows + 1) * 1.0 + (rows + 1) * 5.0;
    measured_ms = double(row_chip->pulse_ns()) / 1e6;
    std::printf("%s: %d program and %d erase pulses, %.1f ms prescribed, %.1f ms carried out; beside them %llu "
                "register clocks\n",
                c.name, row_chip->program_pulses(), row_chip->erase_pulses(), prescribed_ms, measured_ms,
                static_cast<unsigned long long>(row_chip->shifts()));
  } else {
    // 234 rows written (19 ms each); the UIM read back after writing and every row
    // fetched by the verify (21 ms each).
    const int writes = 2 * 96 + 12 + 27 + 3, fetches = 27 + 2 * 96 + 12 + 27 + 3;
    prescribed_ms = writes * 19.0 + fetches * 21.0;
    measured_ms = double(port_chip->acted_ns()) / 1e6;
    std::printf("%s: %d row writes and %d fetches, %.1f ms prescribed, %.1f ms carried out; beside them %llu TCK "
                "periods\n",
                c.name, port_chip->writes(), port_chip->fetches(), prescribed_ms, measured_ms,
                static_cast<unsigned long long>(port_chip->tap().rising_edges()));
  }
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == 0 && verified == 0 && rig.programmer.breaches().empty();
  return o;
}

constexpr Case kCases[] = {{"atf1500-cpld ATF1500A", 1}, {"atf1500-cpld ATF1508J84", 2}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "atf1500-cpld program plus verify");
}
