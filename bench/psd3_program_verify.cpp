// Program plus verify of every area of a blank PSD303 on the simulated PSD3xx adaptor
// (128 KB of random EPROM bytes, random PAD, ACR and PORT bytes). Reports the simulated
// time by step: the programming pulses the routines give a blank part (one a cell: an
// EPROM byte 0.1 ms, a PAD cell 0.2 ms, an ACR or PORT byte 50 ms) beside what the run
// took, the other waits (power-ups, mode entries, the settling of each level), the port
// transfers and the clock reads; and checks that it takes less than one second of wall
// time.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "psd/psd3_areas.hpp"
#include "psd/psd3_types.hpp"
#include "sim/chips/periph/psd3xx.hpp"
#include "sim/programmer.hpp"
#include "bench_rig.hpp"
#include "simulated_time.hpp"

namespace {

constexpr int kPsd303 = 4;
constexpr std::uint32_t kUnwiredBit = 0x4000;  // the 128K types' address bit that reaches no pin

bench_time::SimulatedTime program_and_verify() {
  const psd::Psd3TypeRow type = *psd::psd3_type(0, kPsd303);
  std::string error;
  bench_rig::Rig rig("psd3xx-periph", sim::chips::make_psd3xx({type.eprom_end + 1, 576, 6}, "", error),
                     {.config = bench_rig::dac_offsets("psd3xx-periph"), .init_pins = true});

  std::vector<std::uint8_t> image(0x20400, 0xFF);
  std::mt19937 random(1);
  for (std::uint32_t a = 0; a <= type.port_end; ++a) image[a] = std::uint8_t(random());
  for (std::uint32_t a = 0; a <= type.eprom_end; ++a)
    if (a & kUnwiredBit) image[a] = image[a & ~kUnwiredBit];
  psd::mask_cfg_bits(type, image);
  image[type.acr_end] |= psd::kSecaBit;

  psd::Psd3Driver driver(rig.port(), type);
  psd::Psd3Areas areas(driver, image, {});
  const bench_time::Measure measure(rig.programmer);
  const bool pad_b = areas.pad_algorithm_b();
  const int results[] = {areas.eprom_prog(),
                         areas.eprom_verify(),
                         pad_b ? areas.pad_prog_b() : areas.pad_prog_a(),
                         pad_b ? areas.pad_verify_b() : areas.pad_verify_a(),
                         areas.port_prog(),
                         areas.port_verify(),
                         areas.acr_prog(),
                         areas.acr_verify_on()};
  const double pad_pulse_ms = pad_b ? 0.2 : 50.0;
  const double pulses_ms = double(type.eprom_end + 1) * 0.1 + double(type.pad_end - type.pad_start + 1) * pad_pulse_ms +
                           double(type.port_end - type.port_start + 1) * 50.0 + 4 * 50.0;
  bench_time::SimulatedTime o = measure.done(pulses_ms, pulses_ms);
  o.ok = rig.programmer.breaches().empty();
  for (int r : results) o.ok = o.ok && r == 0;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_and_report(argc, argv, "psd3_program_verify_psd303", "psd3xx-periph", program_and_verify);
}
