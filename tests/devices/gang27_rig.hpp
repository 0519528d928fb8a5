#pragma once
// The 27c512-gang engine on the simulated programmer with the shared-data adaptor and
// four parts of a size class in the socket, a headless screen and a buffer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eprom32_rig.hpp"
#include "eprom_gang/engine27.hpp"
#include "eprom_gang/gang27_levels.hpp"
#include "sim/chips/eprom27_gang.hpp"

namespace gang27_test {

using eprom32_test::kBase;

inline constexpr int kWsi = 24, kNs = 14;
inline constexpr std::uint32_t kClassSize[] = {0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x10000, 0x2000, 0x8000};

struct Gang27Rig {
  // A size class at a speed code; the parts DEVPROG_SIM_CHIP would name (blank parts of
  // the class when empty).
  Gang27Rig(int sizeclass, int speed, const std::string& chips = "", int vppno = 3)
      : trace(programmer),
        console(machine, *console::screen_profile_for("27c512-gang")),
        port(port::Port::create("27c512-gang", trace)),
        buffer(std::vector<std::uint8_t>(0x10000, 0xFF), {0x2000, 0}),
        engine(*port, console, eprom_gang::gang27_levels(kWsi, kNs)) {
    machine.attach(&keys);
    console.get_video_mode();
    port->io.set_base(kBase);
    const std::uint32_t size = kClassSize[sizeclass];
    setting.sizeclass = sizeclass;
    setting.size = size;
    setting.pins = sizeclass <= 1 ? 24 : 28;
    setting.pgmspeed = speed;
    setting.vppno = vppno;
    setting.vcpno = 4;
    zone = {0, size - 1, 0, size};
    sim::chips::Eprom27Type type;
    type.size_class = sizeclass;
    type.vpp_mv = vppno == 1 ? 25000 : vppno == 2 ? 21000 : 12500;
    const auto pulse = eprom_gang::kGang27Dlytab[std::size_t(speed)];
    type.pulse_ns = pulse ? port::nominal_ns(*pulse) : 100'000;
    auto gang = sim::chips::make_eprom27_gang(type, chips);
    EXPECT_TRUE(gang) << chips;
    view = gang.get();
    programmer.plug(std::move(gang));
  }
  ~Gang27Rig() { machine.attach(nullptr); }

  void load(const std::vector<std::uint8_t>& bytes, std::uint32_t at = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }
  std::uint8_t cell(int s, std::uint32_t a) const { return std::uint8_t(view->cells(s)->read(a)); }
  // The values written to latch `code` since transfer `from`.
  std::vector<int> written(int code, std::size_t from = 0) const {
    std::vector<int> v;
    const auto all = platform::latch_accesses(trace.transfers(), kBase);
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write && all[i].code == code) v.push_back(all[i].value);
    return v;
  }
  bool idle() const { return eprom32_test::latches_idle(programmer); }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  platform::TracingPortBus trace;
  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console;
  std::unique_ptr<port::Port> port;
  console::Buffer buffer;
  eprom_gang::Gang27Engine engine;
  eprom_gang::Gang27Setting setting;
  eprom_gang::GangZone zone;
  sim::chips::Eprom27Gang* view = nullptr;
};

}  // namespace gang27_test
