#pragma once
// The bench of the four-socket EPROM engines' rigs (the simulated programmer, its trace,
// a headless screen, the program's port and a buffer), and on it the 32-pin engine with
// the adaptor and its parts in the socket.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "eprom_gang/engine32.hpp"
#include "eprom_gang/speeds.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/memory/eprom32_gang.hpp"
#include "eprom_gang/port_profile.hpp"

namespace eprom32_test {

using device_rig::kBase;

inline std::vector<std::uint8_t> random_bytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<std::uint8_t> v(n);
  for (auto& b : v) b = std::uint8_t(gen());
  return v;
}

// Every TTL latch high, every switch, the Vop and VCC levels and the supply switches off.
struct TimedAccess {
  bool write;  // else a read of the data port
  int code, value;
  std::uint64_t time_ns;  // of the transfer
};
// Every latch write and data read as the trace has them, with their time.
inline std::vector<TimedAccess> timed_accesses(const platform::TracingPortBus& trace) {
  std::vector<TimedAccess> v;
  int selected = -1;
  for (const platform::PortTransfer& t : trace.transfers()) {
    const bool out = t.kind == platform::TransferKind::Out;
    if (out && t.port == kBase) selected = t.value;
    if (t.port == kBase + 2 && selected >= 0) v.push_back({out, selected, t.value, t.time_ns});
  }
  return v;
}

inline bool latches_idle(const sim::SimulatedProgrammer& programmer) {
  for (int g = 0; g < 5; ++g)
    if (programmer.latch(std::uint8_t(0xE0 + g)) != 0xFF || programmer.latch(std::uint8_t(0xE8 + g)) != 0) return false;
  return programmer.latch(0xE5) == 0 && programmer.latch(0xE7) == 0 && programmer.latch(0xED) == 0 &&
         programmer.latch(0xEE) == 0;
}

// The device-test rig with its transfers recorded and a buffer of `buffer_bytes` FFh.
struct GangBench : device_rig::Rig {
  GangBench(const std::string& program, const port::PortProfile& port_profile, std::size_t buffer_bytes)
      : device_rig::Rig(program, {.port_profile = port_profile, .record = true, .op = {}, .buffer_size = buffer_bytes}) {}

  // The parts in the socket (made from `chips`); a view of them.
  template <class Part>
  Part* plug(std::unique_ptr<Part> part, const std::string& chips) {
    EXPECT_TRUE(part) << chips;
    Part* view = part.get();
    programmer.plug(std::move(part));
    return view;
  }
  void load(const std::vector<std::uint8_t>& bytes, std::uint32_t at = 0) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], at + std::uint32_t(i));
  }
  std::string row_text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
  // The values written to latch `code` since latch access `from`.
  std::vector<int> written(int code, std::size_t from = 0) const {
    std::vector<int> v;
    const auto all = platform::latch_accesses(trace().transfers(), kBase);
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write && all[i].code == code) v.push_back(all[i].value);
    return v;
  }
  bool idle() const { return latches_idle(programmer); }

};

struct Eprom32Rig : GangBench {
  // A type row's size, pin class, size class and speed code.
  Eprom32Rig(std::uint32_t size, int pintype, int ptype, int speed, const std::string& chips = "")
      : GangBench("eprom-32pin", eprom_gang::eprom32_port(), size), engine(*port, memory_screen::characters(console), eprom_gang::eprom32_levels()) {
    setting.pintype = pintype;
    setting.ptype = ptype;
    setting.pgmspeed = speed;
    setting.vppno = 2;
    setting.vcpno = 4;
    zone = {0, size - 1, 0, size};
    const auto pulse = eprom_gang::kEprom32Dlytab[std::size_t(speed)];
    view = plug(sim::chips::make_eprom32_gang({size, pintype, ptype, pulse ? port::nominal_ns(*pulse) : 100'000}, chips),
                chips);
  }

  std::uint8_t cell(int s, std::uint32_t a) const { return std::uint8_t(view->cells(s)->read(a)); }
  // The latches as the transfers since `from` wrote them: (code, value).
  std::vector<std::pair<int, int>> writes_since(std::size_t from) const {
    std::vector<std::pair<int, int>> w;
    const auto all = platform::latch_accesses(trace().transfers(), kBase);
    for (std::size_t i = from; i < all.size(); ++i)
      if (all[i].kind == platform::LatchAccess::Kind::Write) w.emplace_back(all[i].code, all[i].value);
    return w;
  }
  std::size_t accesses() const { return platform::latch_accesses(trace().transfers(), kBase).size(); }

  eprom_gang::Eprom32Engine engine;
  eprom_gang::Eprom32Setting setting;
  eprom_gang::GangZone zone;
  sim::chips::Eprom32Gang* view = nullptr;
};

}  // namespace eprom32_test

namespace eprom32_test {

// Keys the operation's poll finds waiting; a pushed-back key waits again.
struct ScriptKeys final : port::KeyInput {
  std::vector<std::uint16_t> keys;  // the next key last
  bool key_pending() override { return !keys.empty(); }
  std::uint16_t read_key(int) override {
    const std::uint16_t k = keys.back();
    keys.pop_back();
    return k;
  }
  void push_back(std::uint16_t key) override { keys.push_back(key); }
};

}  // namespace eprom32_test
