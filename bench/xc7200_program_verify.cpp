// Program plus verify of an XC7272 and of an XC73108 on simulated parts from random
// images, with class sequences of the test's own (the tables' leading groups and class
// counts; the parts' own sequences are not built in). Reports the simulated time by
// step: the pulses the part carried out beside the sum the algorithm prescribes for a
// part that takes every cell at its first attempt (XC7272: the strobe of 0.2 ms, the
// 50 us after the Vop steps down and the 0.5 ms after the first byte's long ramp;
// XC73108: the strobe of 0.5 ms around the 0.3 ms of Vop), the other waits (power-ups,
// ramps, the reads' strobes, power-downs), the port transfers and the clock reads; and
// checks that each run takes less than one second of wall time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "../tests/support/xc7200_sequences.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"
#include "sim/chips/cpld-jedec/xc7200.hpp"
#include "sim/programmer.hpp"
#include "xc7200/driver.hpp"

namespace {

using namespace xc7200;

struct Case {
  const char* name;
  Program program;
  int type;
  sim::chips::Xc7200Kind kind;
};

bench_time::SimulatedTime run_case(const Case& c) {
  const char* deliverable = c.program == Program::Xc73108 ? "xc73108-epld" : "xc7200-epld";
  const TypeRow& row = type_row(c.program, c.type);
  sim::chips::Xc7200Part part;
  part.kind = c.kind;
  part.unstored = xc7200_sequences::unstored_bits(row.table);
  bench_rig::Rig rig(deliverable, std::make_unique<sim::chips::Xc7200Chip>(part),
                     {.config = bench_rig::dac_offsets(deliverable)});
  sim::chips::Xc7200Chip* chip = &rig.part;

  const std::vector<std::uint8_t> sequence = xc7200_sequences::fitting_sequence(class_table(row.table));
  const ImageMasks masks(class_table(row.table), sequence);
  const bool words = word_part(row.group);
  std::vector<std::uint8_t> image(words ? 2 * kHighPlane : kHighPlane, 0xFF), work(kHighPlane, 0xFF);
  std::mt19937 random(1);
  for (auto& b : image) b = std::uint8_t(random());
  Driver driver(rig.port(), c.program, c.type);
  const Images m{image, work, row.size - 1, &masks};

  // The words the passes program: those not all ones under their mask.
  int programmed_words = 0;
  for (std::uint32_t a = 0; a < row.size; ++a)
    if (std::uint16_t(driver.image_word(m, a) | masks.mask(a)) != (words ? 0xFFFF : 0xFF)) ++programmed_words;

  const bench_time::Measure measure(rig.programmer);
  const int programmed = driver.progop(m);
  const int verified = driver.verifyop(m);
  const double prescribed_ms = words ? programmed_words * 0.5 : programmed_words * 0.25 + 0.5;
  const double measured_ms = double(chip->pulse_ns()) / 1e6;
  std::printf("%s: %d words programmed, %d pulses, %.1f ms prescribed, %.1f ms carried out\n", c.name,
              programmed_words, chip->program_pulses(), prescribed_ms, measured_ms);
  bench_time::SimulatedTime o = measure.done(prescribed_ms, measured_ms);
  o.ok = programmed == kDone && verified == kDone && rig.programmer.breaches().empty();
  return o;
}

constexpr Case kCases[] = {
    {"xc7200-epld XC7272 (68PIN PLCC)", Program::Xc7200, 3, sim::chips::Xc7200Kind::Xc7272},
    {"xc73108-epld XC73108 (PLCC 84)", Program::Xc73108, 0, sim::chips::Xc7200Kind::Xc73108},
};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, run_case, "program or verify failed",
                                     "XC7272 and XC73108 program plus verify");
}
