// Program plus verify of a half-blown map on each fuse-link program's simulated part
// (PHD48N22-7, NS 16L8D, TICPAL16L8-55 with its two verify passes, the PLUS405 and
// PLC415 of pls105-fpls, the PLS100, the PLHS473). Reports the simulated time by step
// beside the sum of the pulses the algorithms prescribe for the map (one pulse a link:
// 10 us on the PHD48N22, 1.0 ms on the NS PAL, 1.0 ms and the extra 1.0 ms on the
// TICPAL, the 10 us strobe floor on the PLUS405, PLS100 and PLHS473 with the PLUS405's
// fixed links two pulses each, 10 ms on the PLC415), and checks that each takes less
// than one second of wall time.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_rig.hpp"
#include "simulated_time.hpp"

#include "ns_pal/links.hpp"
#include "phd48n22/links.hpp"
#include "plhs473/links.hpp"
#include "pls100/links.hpp"
#include "pls105/links.hpp"
#include "sim/chips/pld/addressed_fuse.hpp"
#include "sim/chips/pld/fuse_link.hpp"
#include "ticpal/links.hpp"

namespace {

auto blank_part(const char* model, sim::chips::FuseLinkPart*) { return sim::chips::blank_fuse_link_part(model); }
auto blank_part(const char* model, sim::chips::AddressedFusePart*) {
  return sim::chips::blank_addressed_fuse_part(model);
}

// A blank part on the rig, and the buffer and work copies of a random fuse map.
template <class Part = sim::chips::FuseLinkPart>
struct Links {
  Links(const char* deliverable, const char* part, std::uint32_t fuses)
      : rig(deliverable, blank_part(part, static_cast<Part*>(nullptr)), {.config = bench_rig::dac_offsets(deliverable)}),
        buffer(std::vector<std::uint8_t>(16384, '0'), {0x2000, 0}),
        work(std::vector<std::uint8_t>(16384, '0'), {0x3000, 0}) {
    std::mt19937 random(1);
    for (std::uint32_t n = 0; n < fuses; ++n) {
      const std::uint8_t c = random() & 1 ? '1' : '0';
      blown += c == '1';
      buffer.WriteToBuffer(c, n);
      work.WriteToBuffer(c, n);
    }
  }
  double pulses_ms() const {
    double ms = 0;
    for (const auto& p : rig.part.pulse_log()) ms += double(p.width_ns) / 1e6;
    return ms;
  }
  bench_time::SimulatedTime done(const bench_time::Measure& m, double per_link_ms, bool passed,
                                 int fixed_pulses = 0) const {
    bench_time::SimulatedTime t = m.done((blown + fixed_pulses) * per_link_ms, pulses_ms());
    t.ok = passed && rig.programmer.breaches().empty();
    return t;
  }

  bench_rig::Rig<Part> rig;
  console::Buffer buffer, work;
  int blown = 0;
};
using AddressedLinks = Links<sim::chips::AddressedFusePart>;

bench_time::SimulatedTime phd48n22() {
  Links<> r("phd48n22-pld", "phd48n22", phd48n22::kFuses);
  phd48n22::PhdLinks links(r.rig.port(), r.buffer, r.work);
  const bench_time::Measure m(r.rig.programmer);
  const bool passed = links.progop() == 0 && links.verifyop() == 0;
  return r.done(m, 0.010, passed);
}

bench_time::SimulatedTime pal16l8d() {
  Links<> r("pal16l8d-pal", "pal16l8d", 2048);
  ns_pal::NsPalLinks links(r.rig.port(), r.buffer, r.work, ns_pal::kTypes[0]);
  const bench_time::Measure m(r.rig.programmer);
  const bool passed = links.progop() == 0 && links.verifyop() == 0;
  return r.done(m, 1.0, passed);
}

bench_time::SimulatedTime ticpal16l8() {
  Links<> r("ticpal16l8", "ticpal16l8", ticpal::kFuses);
  ticpal::TicpalLinks links(r.rig.port(), r.buffer, r.work);
  const bench_time::Measure m(r.rig.programmer);
  const bool passed = links.progop() == 0 && links.verifyop(1) == 0 && links.verifyop(2) == 0;
  return r.done(m, 2.0, passed);
}

constexpr double kFloorMs = 0.010;

bench_time::SimulatedTime fpls(pls105::Part part, const char* model, double per_link_ms, int fixed_links) {
  const pls105::FplsType& type = pls105::fpls_type(part);
  AddressedLinks r("pls105-fpls", model, type.fuses());
  pls105::FplsLinks links(r.rig.port(), r.work, type);
  const bench_time::Measure m(r.rig.programmer);
  const bool passed = links.progop() == 0 && links.verifyop() == 0;
  return r.done(m, per_link_ms, passed, 2 * fixed_links);
}

bench_time::SimulatedTime plus405() { return fpls(pls105::Part::Plus405, "plus405", kFloorMs, 2 + 16 + 16 + 8); }
bench_time::SimulatedTime plc415() { return fpls(pls105::Part::Plc415, "plc415", 10.0, 0); }

template <class Links>
bench_time::SimulatedTime fpla(const char* deliverable, const char* model, std::uint32_t fuses) {
  AddressedLinks r(deliverable, model, fuses);
  Links links(r.rig.port(), r.work);
  const bench_time::Measure m(r.rig.programmer);
  const bool passed = links.progop() == 0 && links.verifyop() == 0;
  return r.done(m, kFloorMs, passed);
}

bench_time::SimulatedTime pls100() { return fpla<pls100::Pls100Links>("pls100-fpla", "pls100", pls100::kFuses); }
bench_time::SimulatedTime plhs473() {
  return fpla<plhs473::Plhs473Links>("plhs473-pla", "plhs473", plhs473::kFuses);
}

struct Case {
  const char* name;
  bench_time::SimulatedTime (*run)();
};
constexpr Case kCases[] = {{"phd48n22_program_verify", phd48n22},
                           {"pal16l8d_program_verify", pal16l8d},
                           {"ticpal16l8_program_two_verify_passes", ticpal16l8},
                           {"plus405_program_verify", plus405},
                           {"plc415_program_verify", plc415},
                           {"pls100_program_verify", pls100},
                           {"plhs473_program_verify", plhs473}};

}  // namespace

int main(int argc, char** argv) {
  return bench_time::run_cases<Case>(argc, argv, kCases, [](const Case& c) { return c.run(); },
                                     "program or verify failed", "the fuse-link programs");
}
