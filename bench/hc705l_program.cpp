// P of the 16 KB EPROM and the vectors of a blank MC68HC705L16 through its bootstrap
// firmware: the 256-byte loader download, then the program stream, random bytes.
// Reports the simulated time by step beside the prescribed time: the programmer's 6 ms
// wait after each byte that is not FFh (the loader's pulse runs inside it) and the
// download's serial byte times (ten bits at 9600 baud); the other waits (power-up and
// power-down), the port transfers of the handshake's polls, and the clock reads; and
// checks that it takes less than two seconds of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "hc705l/module.hpp"
#include "sim/chips/mcu/hc705l.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kType = 1;  // MC68HC705L16
constexpr double kByteWaitMs = 6;
constexpr double kCharacterMs = 10 / 9.6;

bench_time::SimulatedTime program() {
  bench_rig::Rig rig("hc705l-mcu", sim::chips::make_hc705l_part("mc68hc705l16"),
                     {.config = bench_rig::dac_offsets("hc705l-mcu")});
  sim::chips::Hc705lPart& chip = rig.part;
  std::vector<std::uint8_t> bytes = bench_rig::random_bytes(0x10000);
  console::Buffer buffer(bytes, {0x8000, 0});
  console::Buffer image(std::vector<std::uint8_t>(0x10000, 0xFF), {0x9000, 0});
  hc705l::gap_fill(buffer, kType);
  hc705l::Hc705lModule module(rig.port(), [] { return kType; }, buffer, image);

  const bench_time::Measure measure(rig.programmer);
  const int programmed = module.progop();
  const hc705l::TypeRow& row = hc705l::type_row(kType);
  int waited = 0;
  for (const hc705l::Range& r : row.programmed)
    for (std::uint32_t a = r.first; a <= r.last; ++a) waited += buffer.ReadBuffer(a) != 0xFF;
  const double waits_ms = waited * kByteWaitMs;
  const double prescribed = waits_ms + double(row.loader.size()) * kCharacterMs;
  bench_time::SimulatedTime o = measure.done(prescribed, waits_ms);
  int wrong = 0;
  for (const hc705l::Range& r : row.programmed)
    for (std::uint32_t a = r.first; a <= r.last; ++a) wrong += chip.memory(std::uint16_t(a)) != buffer.ReadBuffer(a);
  o.ok = programmed == 0 && wrong == 0 && rig.programmer.breaches().empty();
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "hc705l_program", "hc705l-mcu", program, 2.0);
}
