// The 42-pin counter-adaptor engine through the simulator: the counter walked up to
// the device start, the upper lines at the 512K-word boundary and from a zone's first
// location, the byte-wide type's A-1, the extra pulse, and a word that never programs.

#include <gtest/gtest.h>

#include <array>

#include "device_rig.hpp"
#include "eprom32_rig.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/eprom42.hpp"
#include "word_eprom42/engine.hpp"
#include "word_eprom42/types.hpp"
#include "word_eprom42/port_profile.hpp"

namespace {

using eprom32_test::kBase;
using eprom32_test::random_bytes;
using word_eprom42::Eprom42Setting;
using word_eprom42::UpperLines;

const Eprom42Setting kM27c160{true, 0, false, 2};
const Eprom42Setting kTha16p0100{true, 0, true, 0};
const Eprom42Setting kZ9420008{false, 1, false, 0};

struct Eprom42Rig : device_rig::Rig {
  explicit Eprom42Rig(const std::string& chip, UpperLines upper = UpperLines::A19A20,
                      const char* deliverable = "27c160-eprom")
      : device_rig::Rig(deliverable, {.part = chip,
                                      .port_profile = word_eprom42::port_profile(),
                                      .record = true,
                                      .op = {},
                                      .init_pins = true,
                                      .buffer_size = 0x400000}),
        engine(*port, memory_screen::characters(console), upper) {
    for (int code = 0xE0; code <= 0xF7; ++code) idle[std::size_t(code - 0xE0)] = programmer.latch(std::uint8_t(code));
  }

  std::uint16_t word(std::uint32_t i) const { return std::uint16_t(buffer.ReadBuffer(2 * i) | buffer.ReadBuffer(2 * i + 1) << 8); }
  std::uint16_t cell(std::uint32_t a) const { return view->cells().read(a); }
  void load(std::uint32_t from_byte, const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) buffer.WriteToBuffer(bytes[i], from_byte + std::uint32_t(i));
  }
  // The latch writes as the trace has them, with their time.
  std::vector<eprom32_test::TimedAccess> writes() const {
    std::vector<eprom32_test::TimedAccess> w = eprom32_test::timed_accesses(trace());
    std::erase_if(w, [](const eprom32_test::TimedAccess& a) { return !a.write; });
    return w;
  }
  std::string counter_text() const {
    std::string s;
    for (int c = 72; c < 78; ++c) s += char(machine.screen_cell(8, c).character);
    return s;
  }

  word_eprom42::Eprom42Engine engine;
  sim::chips::Eprom42Chip* view = part_as<sim::chips::Eprom42Chip>();
  std::array<std::uint8_t, 0x18> idle{};  // latches E0h-F7h as initio leaves them

  bool latches_idle() const {
    for (int code = 0xE0; code <= 0xF7; ++code)
      if (programmer.latch(std::uint8_t(code)) != idle[std::size_t(code - 0xE0)]) return false;
    return true;
  }
};

// A zone across the 512K-word boundary: program, verify, blank check and read, the
// upper line switched there once and 10 ms waited before the next location.
TEST(Eprom42Engine, AZoneAcrossTheBankBoundaryRoundTrips) {
  Eprom42Rig rig("m27c160");
  const std::uint32_t first = 0x7FF80, last = 0x8007F;
  const word_eprom42::GangZone z{first, last, first, 0x100000};
  rig.load(2 * first, random_bytes(2 * (last - first + 1), 3));
  EXPECT_EQ(rig.engine.blankop(kM27c160, z), 0);
  EXPECT_EQ(rig.engine.progop(kM27c160, z, rig.buffer), 0);
  for (std::uint32_t i = first; i <= last; ++i) ASSERT_EQ(rig.cell(i), rig.word(i)) << std::hex << i;
  EXPECT_EQ(rig.cell(first - 1), 0xFFFF);
  EXPECT_EQ(rig.cell(last + 1), 0xFFFF);
  EXPECT_EQ(rig.counter_text(), "08007F");
  EXPECT_EQ(rig.engine.verifyop(kM27c160, z, rig.buffer), 0);
  EXPECT_EQ(rig.engine.blankop(kM27c160, z), 1);
  EXPECT_EQ(rig.engine.result().address, first);

  rig.buffer.fill(0);
  const std::size_t from = rig.writes().size();
  EXPECT_EQ(rig.engine.readop(kM27c160, z, rig.buffer), 0);
  for (std::uint32_t i = first; i <= last; ++i) ASSERT_EQ(rig.word(i), rig.cell(i)) << std::hex << i;
  // In the read: bank 0 from the first location, then bank 1 once, each followed by
  // 10 ms before the next transfer.
  const auto w = rig.writes();
  std::vector<std::pair<int, std::uint64_t>> banks;
  for (std::size_t k = from; k + 1 < w.size(); ++k)
    if (w[k].code == 0xE3) banks.emplace_back(w[k].value & 0x07, w[k + 1].time_ns - w[k].time_ns);
  ASSERT_EQ(banks.size(), 4u) << "cleared by the reset, bank 0 settled, bank 1 at 80000h, initio";
  EXPECT_EQ(banks[1].first, 0);
  EXPECT_GE(banks[1].second, 10'000'000u);
  EXPECT_EQ(banks[2].first, 1);
  EXPECT_GE(banks[2].second, 10'000'000u);
  EXPECT_TRUE(rig.latches_idle());
}

// The upper lines come from the zone's first location, and the counter is clocked up
// to the device start: a zone from 90000h reads and programs bank 1, device start
// 1000h lands on word 1000h.
TEST(Eprom42Engine, TheWalkStartsAtTheDeviceStartInItsBank) {
  struct Case {
    std::uint32_t bufstart, devstart;
  } cases[] = {{0x90000, 0x90000}, {0x0, 0x1000}, {0x10, 0x180010}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.devstart);
    Eprom42Rig part(c.devstart >= 0x100000 ? "gm23c32200" : "m27c160");
    const word_eprom42::GangZone z{c.bufstart, c.bufstart + 0x1FF, c.devstart, c.devstart >= 0x100000 ? 0x200000u : 0x100000u};
    if (c.devstart < 0x100000) {
      part.load(2 * c.bufstart, random_bytes(0x400, c.devstart));
      EXPECT_EQ(part.engine.progop(kM27c160, z, part.buffer), 0);
      for (std::uint32_t k = 0; k < 0x200; ++k) ASSERT_EQ(part.cell(c.devstart + k), part.word(c.bufstart + k)) << k;
      if (c.devstart >= word_eprom42::kBankWords) { EXPECT_EQ(part.cell(c.devstart & 0x7FFFF), 0xFFFF) << "bank 0 untouched"; }
      EXPECT_EQ(part.cell(c.devstart - 1), 0xFFFF);
    }
    part.buffer.fill(0);
    EXPECT_EQ(part.engine.readop(kM27c160, z, part.buffer), 0);
    for (std::uint32_t k = 0; k < 0x200; ++k) {
      const std::uint16_t expected = c.devstart < 0x100000 ? part.cell(c.devstart + k)
                                                           : sim::chips::Eprom42Chip::rom_word(c.devstart + k);
      ASSERT_EQ(part.word(c.bufstart + k), expected) << k;
    }
  }
}

// The byte-wide Z9420-008: A-1 on E1h bit 7 (with the Vop switch of pin 16), the
// counter clocked on every second location, bytes in the buffer.
TEST(Eprom42Engine, TheByteWideTypeClocksTheCounterEverySecondLocation) {
  Eprom42Rig rig("z9420-008");
  const word_eprom42::GangZone z{0, 0xFF, 0x11, 0x100000};
  rig.load(0, random_bytes(0x100, 9));
  const std::size_t from = rig.writes().size();
  EXPECT_EQ(rig.engine.progop(kZ9420008, z, rig.buffer), 0);
  for (std::uint32_t i = 0; i < 0x100; ++i) ASSERT_EQ(rig.cell(0x11 + i), rig.buffer.ReadBuffer(i)) << i;
  EXPECT_EQ(rig.cell(0x10), 0xFF);
  EXPECT_EQ(rig.cell(0x111), 0xFF);
  int clocks = 0, a_minus_1_highs = 0;
  const auto w = rig.writes();
  for (std::size_t k = from; k < w.size(); ++k) {
    if (w[k].code == 0xE2 && !(w[k].value & 0x01)) ++clocks;
    if (w[k].code == 0xE9 && w[k].value == 0x80) ++a_minus_1_highs;
  }
  // 0x11 steps to the device start and 0x100 after the locations: A-1 rises on every
  // other step, the counter counts on the rest.
  EXPECT_EQ(clocks, (0x11 + 0x100) / 2);
  EXPECT_EQ(a_minus_1_highs, (0x11 + 0x100 + 1) / 2);
  EXPECT_EQ(rig.engine.verifyop(kZ9420008, z, rig.buffer), 0);
}

// One pulse a blank word on a part that takes its first; THA16P0100 gets one more after
// each verified word.
TEST(Eprom42Engine, OnlyTheExtraPulseTypeGetsASecondPulse) {
  for (const auto& [chip, setting, pulses] :
       {std::tuple{"m27c160", kM27c160, 0x100}, std::tuple{"tha16p0100", kTha16p0100, 0x200}}) {
    SCOPED_TRACE(chip);
    Eprom42Rig rig(chip);
    const word_eprom42::GangZone z{0, 0xFF, 0, 0x100000};
    rig.load(0, std::vector<std::uint8_t>(0x200, 0x00));
    EXPECT_EQ(rig.engine.progop(setting, z, rig.buffer), 0);
    EXPECT_EQ(rig.view->cells().pulses(), pulses);
  }
}

// A word that never programs stops the run after 50 pulses with its index; ESC stops
// a walk with the device location where it stood.
TEST(Eprom42Engine, AStuckWordAndEscapeStopTheRun) {
  Eprom42Rig rig("m27c160:blank+stuck=0x50.3");
  const word_eprom42::GangZone z{0x100, 0x1FF, 0x30, 0x100000};
  rig.load(0x200, std::vector<std::uint8_t>(0x200, 0x00));
  EXPECT_EQ(rig.engine.progop(kM27c160, z, rig.buffer), 1);
  EXPECT_TRUE(rig.engine.result().error);
  EXPECT_EQ(rig.engine.result().address, 0x120u) << "the buffer index";
  EXPECT_EQ(rig.view->cells().pulses(), 0x20 + 50);
  EXPECT_EQ(rig.cell(0x51), 0xFFFF) << "nothing after the failed word";
  EXPECT_TRUE(rig.latches_idle());

  const word_eprom42::GangZone wide{0, 0x2FF, 0, 0x100000};
  eprom32_test::ScriptKeys keys;
  keys.keys = {0x1B};
  rig.port->checks.set_keys(&keys);
  EXPECT_EQ(rig.engine.verifyop(kM27c160, wide, rig.buffer), 1);
  EXPECT_EQ(rig.engine.result().stop, 2);
  EXPECT_EQ(rig.engine.result().address, 0u);
}

}  // namespace
