// Program plus verify of a whole blank ST62T/E25 and a whole blank M34250E2 on their
// simulated adaptors, random images: the simulated time by step beside the sum of the
// prescribed pulses and clocks, and a check that each takes less than one second of
// wall time.
//   ST62T/E25: 1 ms after each programmed byte's echo; the clocks of the mode entry
//   (2118), the set-up (156), each page's selection (104), each byte's write or read
//   (52), two port transfers a clock.
//   M34250E2: a 0.2 ms pulse and 3 x 0.2 ms of over-program a word that takes at once;
//   56 + 40 clocks a programmed word, 40 a read word.

#include <array>
#include <random>
#include <vector>

#include "m34250/module.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "sim/chips/mcu/m34250.hpp"
#include "sim/chips/mcu/st62.hpp"
#include "sim/programmer.hpp"
#include "simulated_time.hpp"
#include "st62/module.hpp"
#include "program_port.hpp"
#include "program_forms.hpp"

namespace {

constexpr double kClockMs = 2 * 0.001;  // two port transfers a clock

struct Case {
  const char* name;
  bool st62;
};

struct Rig {
  explicit Rig(const char* deliverable) : port(program_port::make(deliverable, programmer)) {
    machine.attach(&keys);
    console.get_video_mode();
    port->io.set_base(0x2E0);
  }
  ~Rig() { machine.attach(nullptr); }
  sim::SimulatedProgrammer programmer;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console{machine, test_support::screen_profile_of("st62t-mcu")};
  std::unique_ptr<port::Port> port;
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(0x10000, 0);
  console::Buffer buffer{bytes, {0x2000, 0}};
};

bench_time::SimulatedTime st62_run() {
  Rig r("st62t-mcu");
  auto model = sim::chips::make_st62("st62te25");
  const sim::chips::St62& part = *model;
  r.programmer.plug(std::move(model));
  std::mt19937 random(1);
  for (std::uint32_t a = 0; a < 0x1000; ++a) r.buffer.WriteToBuffer(std::uint8_t(random()), a);
  const mcu_eprom::Zone zone{0, 0xFFF, 0, 0x1000};
  st62::St62Module module({*r.port, r.console, [] { return mcu_eprom::TypeSetting{.typno = st62::kE25}; },
                           [zone] { return zone; }, r.buffer});
  int bytes = 0;
  for (std::uint32_t a = 0; a < 0x1000; ++a) bytes += module.reserved(a) ? 0 : 1;

  const bench_time::Measure measure(r.programmer);
  const int programmed = module.progop();
  const int verified = module.verifyop();
  const double clocks = 2 * (2118 + 156 + 64 * 104) + 2 * 52.0 * bytes;
  const double prescribed_ms = bytes * 1.0 + clocks * kClockMs;
  bench_time::SimulatedTime o = measure.done(prescribed_ms, part.programmed() * 1.0);
  o.ok = programmed == 0 && verified == 0 && part.programmed() == bytes && r.programmer.breaches().empty();
  return o;
}

bench_time::SimulatedTime m34250_run() {
  Rig r("m34250-mcu");
  auto model = sim::chips::make_m34250("m34250e2");
  const sim::chips::M34250& part = *model;
  r.programmer.plug(std::move(model));
  std::mt19937 random(2);
  for (std::uint32_t a = 0; a < m34250::kWords; ++a) m34250::store_word(r.buffer, a, std::uint16_t(random() & 0x1FF));
  const mcu_eprom::Zone zone{0, 0x1FFF, 0, m34250::kWords};
  m34250::M34250Module module({*r.port, r.console, [] { return mcu_eprom::TypeSetting{}; }, [zone] { return zone; },
                               r.buffer});

  const bench_time::Measure measure(r.programmer);
  const int programmed = module.progop();
  const int verified = module.verifyop();
  const double pulses_ms = m34250::kWords * (0.2 + 3 * 0.2);
  const double clocks = m34250::kWords * (56 + 40 + 40.0);
  bench_time::SimulatedTime o =
      measure.done(pulses_ms + clocks * kClockMs, double(part.cells().pulse_ns()) / 1e6);
  o.ok = programmed == 0 && verified == 0 && r.programmer.breaches().empty();
  return o;
}

constexpr std::array<Case, 2> kCases{{{"program_verify_st62te25", true}, {"program_verify_m34250e2", false}}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases(argc, argv, std::span<const Case>(kCases),
                               [](const Case& c) { return c.st62 ? st62_run() : m34250_run(); }, "program or verify failed",
                               "program and verify through the serial frames");
}
