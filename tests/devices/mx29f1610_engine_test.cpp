// The MX engine of flash-29f1610 on the simulated MX29F1610 and MX29F8100: word and
// page program by every walk, the page edges of a zone, the read side, sector erase of
// the marked rows, the two protection groups and the ID check.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "flash/mx_engine.hpp"
#include "flash/port_profile.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/mx29f1610.hpp"

namespace {

constexpr int kWord8100 = 0, kPage8100 = 1, kWord1610 = 2, kPage1610 = 3;

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, int type)
      : device_rig::Rig("flash-29f1610", {.part = chip, .buffer_size = 0x200000}) {
    std::string why;
    state = *flash::mx_type_setup(0, type, why);
    zone = {0, state.type.size - 1, 0, state.type.size - 1};
    std::mt19937 random(11);
    for (std::uint32_t a = 0; a < 0x200000; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
  }
  std::uint16_t buffer_word(std::uint32_t t) const {
    return std::uint16_t(buffer.ReadBuffer(t) | buffer.ReadBuffer(t + 1) << 8);
  }
  std::string screen(int row, int first, int last) const {
    std::string t;
    for (int c = first; c <= last; ++c) t += char(machine.screen_cell(row, c).character);
    return t;
  }
  void expect_idle() const {
    for (int code = 0xE5; code <= 0xF4; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code;
  }

  flash::FlashState state;
  flash::FlashZone zone;
  flash::MxEngine engine{*port, memory_screen::characters(console), buffer, [this] { return zone; }, [this] { return &state; }};
  sim::chips::Mx29f1610Chip* mx = part_as<sim::chips::Mx29f1610Chip>();
};

TEST(MxTables, RowsAndBlockTables) {
  std::string why;
  ASSERT_EQ(flash::mx_makers().size(), 1u);
  EXPECT_EQ(flash::mx_makers()[0].name, "MXIC");
  const auto page = flash::mx_type_setup(0, kPage1610, why);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->type.name, "MX29F1610(Page program)");
  EXPECT_EQ(page->type.size, 0x200000u);
  EXPECT_EQ(page->type.program_mode, flash::ProgramMode::Page);
  const auto& b = page->blocks->rows;
  ASSERT_EQ(b.size(), 9u);
  EXPECT_EQ(b[7].start, 0xE0000u);
  EXPECT_EQ(b[7].sectors, 2);
  EXPECT_EQ(b[8].label, "ALL(000000-1FFFFF)    erase");
  const auto word = flash::mx_type_setup(0, kWord8100, why);
  EXPECT_EQ(word->blocks->rows[1].start, 0x10000u);
  EXPECT_EQ(word->blocks->rows[1].sectors, 1);
  EXPECT_EQ(word->type.program_mode, flash::ProgramMode::Word);
  EXPECT_FALSE(flash::mx_type_setup(0, 4, why));
  EXPECT_FALSE(flash::mx_type_setup(1, 0, why));
}

// Each mode's walk writes exactly its words, in word and in page program, from a
// zone that starts and ends inside pages and whose buffer start is not the device
// start; every other word of the part stays erased.
TEST(MxProgram, EveryWalkWritesItsWordsAndNothingElse) {
  struct Case {
    int type;
    char mode;
  };
  for (const Case c : {Case{kWord1610, 'Y'}, Case{kPage1610, 'Y'}, Case{kPage1610, 'E'}, Case{kPage1610, 'O'},
                       Case{kWord8100, 'O'}}) {
    SCOPED_TRACE(std::string(1, c.mode) + " type " + std::to_string(c.type));
    Rig rig("mx29f1610", c.type);
    rig.zone = {0x1000, 0x1000 + 0x51F, 0x20046, rig.state.type.size - 1};
    ASSERT_EQ(rig.engine.progop(c.mode), 0);
    const auto walk = flash::walk_of(2, c.mode);
    std::vector<std::uint16_t> expected(rig.mx->words(), 0xFFFF);
    std::uint32_t k = rig.zone.devstart;
    for (std::uint32_t t = rig.zone.bufstart + walk->first; t <= rig.zone.bufend; t += walk->step, k += 2)
      expected[k / 2] = rig.buffer_word(t);
    EXPECT_EQ(rig.engine.fail_address(), k - 1);
    for (std::uint32_t w = 0x10000; w < 0x10400; ++w) ASSERT_EQ(rig.mx->word(w), expected[w]) << std::hex << w;
    if (c.type == kPage1610) {
      // 23h..up to the zone's last word: pages 0x10000, 0x10040, ... each one command.
      const std::uint32_t first_page = 0x10023 & ~0x3Fu, last_page = (k / 2 - 1) & ~0x3Fu;
      EXPECT_EQ(rig.mx->pages(), int((last_page - first_page) / 64 + 1));
      EXPECT_EQ(rig.mx->words_programmed(), std::uint32_t(rig.mx->pages()) * 64) << "64 words a command";
    }
    EXPECT_EQ(rig.engine.verifyop(c.mode), 0);
    rig.expect_idle();
  }
}

TEST(MxProgram, StuckWordFailsAtItsAddress) {
  for (int type : {kWord1610, kPage1610}) {
    Rig rig("mx29f1610:blank+stuck=0x123.3", type);
    rig.buffer.WriteToBuffer(0x00, 0x246);
    rig.zone = {0, 0x3FF, 0, rig.state.type.size - 1};
    EXPECT_EQ(rig.engine.progop('Y'), 1);
    // Word mode stops at the word; page mode at its page.
    EXPECT_EQ(rig.engine.fail_address(), type == kWord1610 ? 0x246u : 0x200u);
    rig.expect_idle();
  }
}

TEST(MxReadSide, ReadVerifyBlankAndCompare) {
  Rig rig("mx29f8100", kPage8100);
  rig.zone = {0, 0xFF, 0, rig.state.type.size - 1};
  ASSERT_EQ(rig.engine.progop('Y'), 0);
  EXPECT_EQ(rig.engine.blankop(), 1);
  EXPECT_EQ(rig.engine.fail_address(), 0u);
  rig.buffer.WriteToBuffer(std::uint8_t(rig.buffer.ReadBuffer(0x43) ^ 1), 0x43);
  EXPECT_EQ(rig.engine.verifyop('Y'), 1);
  EXPECT_EQ(rig.engine.fail_address(), 0x42u) << "the failing word's byte address";
  std::vector<flash::Difference> listed;
  EXPECT_EQ(rig.engine.compareop('Y', [&](const flash::Difference& d) {
    listed.push_back(d);
    return true;
  }),
            1);
  ASSERT_EQ(listed.size(), 2u) << "both bytes of the differing word";
  EXPECT_EQ(listed[1].device_address, 0x43u);
  EXPECT_EQ(rig.engine.readop('Y'), 0);
  EXPECT_EQ(rig.engine.verifyop('Y'), 0);
  rig.zone = {0x100, 0x1FF, 0x100, rig.state.type.size - 1};
  EXPECT_EQ(rig.engine.blankop(), 0);
  rig.expect_idle();
}

// A zone from device byte 100000h (word 80000h, bank 1 of the MX29F1610) reads and
// programs there: the upper address lines come from the walk's first word.
TEST(MxReadSide, ZoneInTheUpperHalfUsesItsWords) {
  Rig rig("mx29f1610", kWord1610);
  rig.zone = {0x100000, 0x1000FF, 0x120000, rig.state.type.size - 1};
  ASSERT_EQ(rig.engine.progop('Y'), 0);
  EXPECT_EQ(rig.mx->word(0x90000), rig.buffer_word(0x100000));
  EXPECT_EQ(rig.mx->word(0x10000), 0xFFFF);
}

TEST(MxErase, MarkedRowsOnlyAndAllRows) {
  Rig rig("mx29f1610:programmed", kWord1610);
  rig.state.erase_marks.fill(0);
  rig.state.erase_marks[2] = 1;  // words 40000h-5FFFFh: two sectors
  ASSERT_EQ(rig.engine.eraseop(false), 0);
  EXPECT_EQ(rig.mx->erases(), 2);
  EXPECT_EQ(rig.mx->word(0x40000), 0xFFFF);
  EXPECT_EQ(rig.mx->word(0x5FFFF), 0xFFFF);
  EXPECT_EQ(rig.mx->word(0x3FFFF), 0x0000);
  EXPECT_EQ(rig.mx->word(0x60000), 0x0000);
  ASSERT_EQ(rig.engine.eraseop(true), 0);
  EXPECT_EQ(rig.mx->erases(), 18);
  rig.expect_idle();
}

// A protected group refuses program and erase with the message; key N unprotects
// both groups, Y protects both, 1 and 4 one each.
TEST(MxProtection, ProtectedGroupsRefuseUntilUnprotected) {
  Rig rig("mx29f1610:blank+protect=bottom", kPage1610);
  rig.zone = {0, 0x7F, 0, rig.state.type.size - 1};
  EXPECT_EQ(rig.engine.progop('Y'), 1);
  EXPECT_EQ(rig.screen(21, 41, 65), " Protect bit programed ! ");
  EXPECT_EQ(rig.engine.eraseop(true), 1);
  EXPECT_EQ(rig.mx->pages(), 0);
  EXPECT_EQ(rig.mx->erases(), 0);
  EXPECT_EQ(rig.engine.group_state(flash::MxGroup::Top), 0);
  EXPECT_EQ(rig.engine.group_state(flash::MxGroup::Bottom), 1);

  ASSERT_EQ(rig.engine.protect('1'), 0);
  EXPECT_TRUE(rig.mx->group_protected(0));
  ASSERT_EQ(rig.engine.unprotect('N'), 0);
  EXPECT_FALSE(rig.mx->group_protected(0));
  EXPECT_FALSE(rig.mx->group_protected(1));
  EXPECT_EQ(rig.engine.progop('Y'), 0);
  ASSERT_EQ(rig.engine.protect('y'), 0);
  EXPECT_TRUE(rig.mx->group_protected(0) && rig.mx->group_protected(1));
  ASSERT_EQ(rig.engine.unprotect('4'), 0);
  EXPECT_TRUE(rig.mx->group_protected(0));
  EXPECT_FALSE(rig.mx->group_protected(1));
  rig.engine.read_protection();
  EXPECT_EQ(rig.engine.group_state(flash::MxGroup::Top), 1);
  EXPECT_EQ(rig.engine.group_state(flash::MxGroup::Bottom), 0);
  rig.expect_idle();
}

TEST(MxIdentification, MakerCodeChecked) {
  Rig good("mx29f8100", kWord8100);
  EXPECT_EQ(good.engine.id_check(), 0);
  EXPECT_EQ(good.engine.id_maker(), 0x00C2);
  good.expect_idle();
  Rig wrong("mx29f8100:blank+id=20", kWord8100);
  EXPECT_EQ(wrong.engine.id_check(), flash::kCheckFailed);
}

}  // namespace
