// The uPD75P gang module on simulated counter-addressed parts: program, verify, read
// and blank check over one socket or all four, the pulse loop with its limit and
// over-program pulse, the counter skip to the device start, the group-B wiring, failing
// sockets, ESC, and the placeholder row.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "mcu_eprom/engine.hpp"
#include "sim/chips/mcu/upd75p.hpp"
#include "upd75p/module.hpp"
#include "upd75p/port_profile.hpp"

namespace {

constexpr std::uint64_t kMs = 1'000'000;

using gang_rig::EscAfter;

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip, std::uint32_t length = 0x40)
      : device_rig::Rig("upd75p-mcu", {.part = chip, .fill = 0x00}), t(*upd75p::select(type)) {
    std::mt19937 random(11);
    for (std::uint32_t a = 0; a < t.row->size; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    zone = {0, length - 1, 0, t.row->size};
  }
  const sim::chips::Upd75pChip& part(int s) const { return *gang_part->chip(s); }
  int wrong_bytes(int s) const {
    int wrong = 0;
    for (std::uint32_t b = zone.bufstart; b <= zone.bufend; ++b)
      wrong += part(s).cell(zone.devstart + b - zone.bufstart) != buffer.ReadBuffer(b);
    return wrong;
  }
  void expect_idle() const {
    const bool b = t.group == upd75p::Group::B;
    for (int code = 0xE5; code <= 0xF5; ++code)
      if (code != 0xEF) { EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code; }
    EXPECT_EQ(programmer.latch(0xEF), b ? 0xC0 : 0x00);
    EXPECT_EQ(programmer.latch(0xE1), b ? 0xC7 : 0xFF);
  }

  upd75p::Selected t;
  mcu_eprom::Zone zone;
  upd75p::Upd75pModule module{*port, console, {[this] { return std::optional(t); }, [this] { return zone; }, buffer}};
  sim::chips::Upd75pGang* gang_part = part_as<sim::chips::Upd75pGang>();
};

TEST(Upd75pGang, FourSocketsBlankCheckProgramVerifyAndReadBack) {
  Rig r(2, "upd75p116cwgf");
  EXPECT_EQ(r.module.blankop(r.t, upd75p::kAllSockets), 0);
  EXPECT_EQ(r.module.progop(r.t, upd75p::kAllSockets), 0);
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(r.module.results().failed[std::size_t(s)]) << s;
    EXPECT_EQ(r.wrong_bytes(s), 0) << s;
  }
  EXPECT_EQ(r.module.verifyop(r.t, upd75p::kAllSockets), 0);
  EXPECT_EQ(r.module.blankop(r.t, 3), 1);
  EXPECT_TRUE(r.module.results().failed[3]);
  std::vector<std::uint8_t> loaded;
  for (std::uint32_t a = 0; a < 0x40; ++a) loaded.push_back(std::uint8_t(r.buffer.ReadBuffer(a)));
  for (std::uint32_t a = 0; a < 0x40; ++a) r.buffer.WriteToBuffer(0, a);
  EXPECT_EQ(r.module.readop(r.t, 1), 0);
  for (std::uint32_t a = 0; a < 0x40; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), loaded[a]) << a;
  r.expect_idle();
}

// The counter reaches devstart by clocking: 16 steps of four pulses before the first byte.
TEST(Upd75pGang, DeviceStartIsReachedByClockPulses) {
  Rig r(2, "upd75p116cwgf:blank");
  r.zone = {0x100, 0x100, 0x10, r.t.row->size};
  r.buffer.WriteToBuffer(0x3C, 0x100);
  EXPECT_EQ(r.module.progop(r.t, 0), 0);
  EXPECT_EQ(r.part(0).clock_edges(), 64 + 4) << "the skip, then the step after the byte";
  EXPECT_EQ(r.part(0).cell(0x10), 0x3C);
  for (std::uint32_t a = 0; a < 0x10; ++a) EXPECT_EQ(r.part(0).cell(a), 0xFF) << a;
  EXPECT_EQ(r.module.resultadr(), 0x10u) << "a one-byte zone leaves devstart in the counter";
  EXPECT_EQ(r.module.verifyop(r.t, 0), 0);
  r.expect_idle();
}

TEST(Upd75pGang, GroupBPartIsErasedToZeroAndUsesItsOwnWiring) {
  for (const int type : {9, 11}) {
    Rig r(type, mcu_eprom::model_name(upd75p::select(type)->row->name), 0x400);
    EXPECT_EQ(r.module.blankop(r.t, 0), 0) << type;
    EXPECT_EQ(r.part(0).cell(0), 0x00);
    EXPECT_EQ(r.module.progop(r.t, 0), 0) << type;
    EXPECT_EQ(r.wrong_bytes(0), 0) << type;
    EXPECT_EQ(r.module.verifyop(r.t, 0), 0) << type;
    std::uint32_t first = 0;
    while (r.buffer.ReadBuffer(first) == 0x00) ++first;
    EXPECT_EQ(r.module.blankop(r.t, 0), 1);
    EXPECT_EQ(r.module.resultadr(), first);
    r.expect_idle();
  }
}

// Each retry goes to every socket of the range; the over-program pulse is 3 x n ms
// (n ms for types 7, 21, 28, 29); a byte that never takes ends after limit - 1 pulses.
TEST(Upd75pGang, PulseLoopRetriesEverySocketAndOverProgramsByType) {
  struct Case {
    int type;
    const char* chip;
    int loop_pulses;  // socket 1's
    int over_ms;
  } const cases[] = {
      {2, "upd75p116cwgf:blank+pulses=3,blank,blank,blank", 3, 9},
      {7, "upd75p316gf:blank+pulses=3,blank,blank,blank", 3, 3},
      {6, "upd75p308gf:blank+stuck=0.0,blank,blank,blank", 19, 60},
      {0, "upd75p008cugb:blank+stuck=0.0,blank,blank,blank", 199, 600},
  };
  for (const Case& c : cases) {
    Rig r(c.type, c.chip);
    r.zone.bufend = 0;
    r.buffer.WriteToBuffer(0x5A, 0);
    EXPECT_EQ(r.module.progop(r.t, upd75p::kAllSockets), 0) << c.type;
    const bool stuck = c.loop_pulses > 3;
    EXPECT_EQ(r.module.results().failed[0], stuck) << c.type;
    for (int s = 1; s < 4; ++s) {
      EXPECT_EQ(r.part(s).pulses(), c.loop_pulses + 1) << c.type << " socket " << s;
      const double want_ms = c.loop_pulses + c.over_ms;
      EXPECT_NEAR(double(r.part(s).pulse_ns()) / kMs, want_ms, want_ms / 100 + 0.5) << c.type;
      EXPECT_EQ(r.part(s).cell(0), 0x5A);
    }
    EXPECT_EQ(r.part(0).pulses(), c.loop_pulses + (stuck ? 0 : 1)) << c.type;
    r.expect_idle();
  }
}

// An empty socket, a cell that never takes and an open select line fail their sockets
// at their counters; the others go to the end, and the operation passes.
TEST(Upd75pGang, FailingSocketsStopAloneAndTheOthersGoOn) {
  Rig r(14, "upd75p518gf:-,blank,blank+stuck=0x21.7,blank+open");
  r.buffer.WriteToBuffer(0x10, 0x21);
  EXPECT_EQ(r.module.progop(r.t, upd75p::kAllSockets), 0);
  const upd75p::SocketResults& res = r.module.results();
  EXPECT_TRUE(res.failed[0]);
  EXPECT_FALSE(res.failed[1]);
  EXPECT_EQ(r.wrong_bytes(1), 0);
  EXPECT_TRUE(res.failed[2]);
  EXPECT_EQ(res.address[2], 0x21u);
  EXPECT_TRUE(res.failed[3]);
  EXPECT_EQ(res.address[0], 0u);
  EXPECT_EQ(r.module.verifyop(r.t, 0), 1);
  EXPECT_EQ(r.module.resultadr(), 0u);
  r.expect_idle();
}

// The range is the one progop is given, not the one the last verify left.
TEST(Upd75pGang, ProgramTakesTheRangeItIsGiven) {
  Rig r(2, "upd75p116cwgf");
  EXPECT_EQ(r.module.verifyop(r.t, upd75p::kAllSockets), 1);
  EXPECT_EQ(r.module.progop(r.t, 0), 0);
  EXPECT_EQ(r.wrong_bytes(0), 0);
  EXPECT_EQ(r.part(1).pulses(), 0);
}

TEST(Upd75pGang, EscStopsWithEverySocketFailedAtTheCounterAndThePartsUnpowered) {
  Rig r(2, "upd75p116cwgf", 0x100);
  EscAfter esc(3);
  r.port->checks.set_keys(&esc);
  EXPECT_EQ(r.module.progop(r.t, upd75p::kAllSockets), 1);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(r.module.results().address[std::size_t(s)], 0x30u) << s;
  r.expect_idle();
  esc.polls = 0;
  EXPECT_EQ(r.module.readop(r.t, 0), 1) << "a stopped read is told";
  r.expect_idle();
}

TEST(Upd75pGang, ByteReadsStepForwardAndStartAgainBelowTheCounter) {
  Rig r(2, "upd75p116cwgf");
  ASSERT_EQ(r.module.progop(r.t, 0), 0);
  ASSERT_EQ(r.module.read_begin(0), 0);
  for (const std::uint32_t a : {0x05u, 0x30u, 0x02u, 0x3Fu})
    EXPECT_EQ(r.module.read_byte(a), r.buffer.ReadBuffer(a)) << a;
  r.module.read_end();
  r.expect_idle();
}

TEST(Upd75pTypes, PlaceholderRowIsNotSelectable) {
  EXPECT_FALSE(upd75p::select(upd75p::kPlaceholderType));
  EXPECT_FALSE(upd75p::select(32));
  EXPECT_TRUE(upd75p::select(31));
}

}  // namespace
