// Program plus verify of each classic EPLD on its simulated part from a random fuse map:
// an EP1810 of the default class (TI's first type), a 5AC324 and an EP1210. Reports the
// simulated time by step: the pulses the part carried out beside those the algorithm
// prescribes for the words it programmed (EP1810: a unit of 1 ms and the 3-unit
// over-pulse a word; 5AC324: 0.1 ms and the 0.3 ms pulse a word that is not 0; EP1210:
// one 1 ms pulse a word that is not 0), the other waits, the port transfers and the
// clock reads; and checks that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "epld/ep1210.hpp"
#include "epld/ep1810.hpp"
#include "epld/ep324.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/ep1210.hpp"
#include "sim/chips/cpld-jedec/ep1810.hpp"
#include "sim/chips/cpld-jedec/ep324.hpp"
#include "sim/programmer.hpp"

namespace {

struct Case {
  const char* name;
  const char* deliverable;
  std::uint32_t total;
  int success;          // the operations' success code
  double pulse_ms;      // the prescribed pulse time of one programmed word
  int pulses_a_word;    // the pulses one programmed word receives
};

constexpr Case kCases[] = {
    {"ep1810_program_verify", "ep1810-epld", 42490, 0, 4.0, 2},
    {"ep324_program_verify", "ep324-epld", 47493, 4, 0.4, 2},
    {"ep1210_program_verify", "ep1210-epld", 15147, 0, 1.0, 1},
};

template <class Chip>
bench_time::SimulatedTime run(const Case& c, std::unique_ptr<Chip> part,
                              const std::function<std::unique_ptr<epld::EpldDriver>(port::Port&)>& make) {
  bench_rig::Rig rig(c.deliverable, std::move(part));
  Chip& chip = rig.part;
  std::mt19937 random(1);
  std::vector<std::uint8_t> buffer = bench_rig::random_fuses(c.total, random), work(c.total);
  std::unique_ptr<epld::EpldDriver> driver = make(rig.port());

  const bench_time::Measure measure(rig.programmer);
  work = buffer;
  const int programmed = driver->progop(work);
  work = buffer;
  const int verified = driver->verifyop(work, buffer);
  const double measured_ms = double(chip.pulse_ns()) / 1e6;
  const double prescribed_ms = double(chip.program_pulses() / c.pulses_a_word) * c.pulse_ms;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  std::printf("%s: %d pulses, %.1f ms prescribed, %.1f ms carried out\n", c.deliverable, chip.program_pulses(),
              prescribed_ms, measured_ms);
  o.ok = programmed == c.success && verified == c.success && rig.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime program_and_verify(const Case& c) {
  const device::Selection ti_first_type;
  std::string error;
  if (c.total == 42490)
    return run(c, sim::chips::blank_ep1810(sim::chips::Ep1810Class::None, false),
               [&](port::Port& p) { return std::make_unique<epld::Ep1810Driver>(p, ti_first_type); });
  if (c.total == 47493)
    return run(c, sim::chips::make_ep324("ep324", error),
               [](port::Port& p) { return std::make_unique<epld::Ep324Driver>(p); });
  return run(c, sim::chips::make_ep1210("ep1210", error),
             [](port::Port& p) { return std::make_unique<epld::Ep1210Driver>(p); });
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, program_and_verify, "program or verify failed",
                                     "the classic EPLD program+verify");
}
