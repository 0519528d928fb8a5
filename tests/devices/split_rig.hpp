#pragma once
// The eprom-27c512 engine on the simulated programmer with the per-socket data-latch
// adaptor and four parts of a size class in the socket, a headless screen and a buffer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "eprom32_rig.hpp"
#include "eprom_gang/engine_split.hpp"
#include "eprom_gang/split_levels.hpp"
#include "sim/chips/eprom_split_gang.hpp"

namespace split_test {

using eprom32_test::kBase;

inline constexpr std::uint32_t kClassSize[] = {0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000, 0x2000,
                                               0x4000, 0x8000, 0x2000, 0x8000, 0x2000, 0x1000, 0x2000};
// The class of the same part on the shared-data adaptor's model.
inline int model_class(int sizeclass) { return sizeclass == 9 ? 7 : sizeclass == 10 ? 8 : sizeclass; }

// A maker whose types read with CE and OE (MATSUSHITA).
inline constexpr int kPlainMaker = 9;

struct SplitRig {
  SplitRig(int sizeclass, int speed, const std::string& chips = "", char mode = '0', int vppno = 3)
      : trace(programmer),
        console(machine, *console::screen_profile_for("eprom-27c512")),
        port(port::Port::create("eprom-27c512", trace)),
        buffer(std::vector<std::uint8_t>(0x40000, 0xFF), {0x2000, 0}),
        engine(*port, console, eprom_gang::split_levels()) {
    machine.attach(&keys);
    console.get_video_mode();
    port->io.set_base(kBase);
    const std::uint32_t size = kClassSize[sizeclass];
    setting.mfgno = kPlainMaker;
    setting.sizeclass = sizeclass;
    setting.size = size;
    setting.pins = sizeclass <= 1 ? 24 : 28;
    setting.pgmspeed = speed;
    setting.vppno = vppno;
    setting.vcpno = 4;
    set_mode(mode);
    sim::chips::Eprom27Type type;
    type.size_class = model_class(sizeclass);
    type.vpp_mv = vppno == 1 ? 25000 : vppno == 2 ? 21000 : 12500;
    const auto pulse = eprom_gang::kGang27Dlytab[std::size_t(speed)];
    type.pulse_ns = pulse ? port::nominal_ns(*pulse) : 100'000;
    auto gang = sim::chips::make_eprom_split_gang(type, chips);
    EXPECT_TRUE(gang) << chips;
    view = gang.get();
    programmer.plug(std::move(gang));
  }
  ~SplitRig() { machine.attach(nullptr); }

  void set_mode(char mode) { mapping = eprom_gang::apply_mapping(*eprom_gang::mapping_mode(mode), setting.size); }
  void load(const std::vector<std::uint8_t>& bytes, std::uint32_t at = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }
  std::uint8_t cell(int s, std::uint32_t a) const { return std::uint8_t(view->cells(s)->read(a)); }
  std::vector<int> written(int code, std::size_t from = 0) const {
    std::vector<int> v;
    const auto all = platform::latch_accesses(trace.transfers(), kBase);
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write && all[i].code == code) v.push_back(all[i].value);
    return v;
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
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
  eprom_gang::SplitEngine engine;
  eprom_gang::Gang27Setting setting;
  eprom_gang::Mapping mapping;
  sim::chips::EpromSplitGang* view = nullptr;
};

}  // namespace split_test
