// memory-card whole on the simulated card adaptor: program, verify and read of an SRAM
// card with their result lines, the erase of a flash card, the write-protect switch,
// the read-only kinds' menu, and the attribute memory's sub-menu.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/memory_card.hpp"

namespace {

using sim::chips::MemoryCard;

// Keys that select maker m and type t in the two menus.
std::string select(int maker, int type) {
  char text[24];
  std::snprintf(text, sizeof text, "M%02d\r\rT%02d\r\r", maker, type);
  return text;
}

struct CardRun : frame_test::PartRun<MemoryCard> {
  explicit CardRun(const std::string& card) : PartRun("memory-card", make(card), -1, 3) {}
  static std::unique_ptr<MemoryCard> make(const std::string& card) {
    std::string error;
    auto part = sim::chips::make_memory_card(card, error);
    EXPECT_TRUE(part) << card << ": " << error;
    return part;
  }
  std::vector<std::uint8_t> image() const {
    std::mt19937 random(3);
    std::vector<std::uint8_t> bytes(0x1000);
    for (auto& b : bytes) b = std::uint8_t(random() & 0xFF);
    return bytes;
  }
};

constexpr int kAmd = 0, kEpson = 1, kMitsubishi = 5;

TEST(MemoryCardProgram, SramCardProgramsVerifiesAndReadsWithItsResultLines) {
  CardRun c("card:sram+size=0x20000+attr=2048");
  c.run_keys(select(kEpson, 3) + "2PY\x1b" "VY\x1b" "RY");
  EXPECT_EQ(c.at(1, 39, 18), "*TYPE: AWB0129SD20");
  EXPECT_EQ(c.at(11, 45, 12), "   READ to b");
  EXPECT_EQ(c.at(13, 40, 15), "Reading now... ");
  EXPECT_EQ(c.at(14, 40, 22), "Calculating sum now...");
  EXPECT_EQ(c.at(15, 40, 7), "Read ok");
  const auto bytes = c.image();
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(c.part->byte(a), bytes[a]) << a;
  c.expect_unpowered();
}

TEST(MemoryCardProgram, ProgramAndVerifyShowOk) {
  CardRun c("card:sram+size=0x20000");
  c.run_keys(select(kEpson, 3) + "2PY");
  EXPECT_EQ(c.at(13, 40, 19), "Programming now... ");
  EXPECT_EQ(c.at(14, 40, 10), "Program ok");
  CardRun v("card:sram+size=0x20000");
  v.run_keys(select(kEpson, 3) + "2VY");
  EXPECT_EQ(v.at(14, 40, 16), "Error at  Buff:(") << "a blank card against the loaded image";
}

TEST(MemoryCardProgram, WriteProtectedCardIsRefusedAndFlashErases) {
  CardRun wp("card:sram+size=0x20000+wp");
  wp.run_keys(select(kEpson, 3) + "2PY");
  EXPECT_EQ(wp.at(14, 40, 24), "Device Write protected !");
  EXPECT_EQ(wp.part->byte(0), 0xFF);

  CardRun flash("card:pvflash+size=0x100000");
  flash.run_keys(select(kAmd, 0) + "EY");
  EXPECT_EQ(flash.at(11, 45, 17), "   ERASE device: ");
  EXPECT_EQ(flash.at(14, 40, 8), "Erase ok");
  flash.expect_unpowered();
}

TEST(MemoryCardProgram, MaskRomShowsReadOnlyAndIgnoresProgram) {
  CardRun c("card:maskrom+size=0x100000");
  c.run_keys(select(kMitsubishi, 29) + "P");
  EXPECT_EQ(c.at(4, 66, 13), "( Read Only )");
  EXPECT_EQ(c.at(13, 0, 30), std::string(30, ' ')) << "no program line";
  EXPECT_EQ(c.part->strobes(), 0);
}

TEST(MemoryCardProgram, AttributeMenuProgramsAndVerifiesTheAttributeMemory) {
  CardRun c("card:sram+size=0x20000+attr=2048");
  c.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t i = 0; i < 2048; ++i) q.buffers().attribute.WriteToBuffer(std::uint8_t(i * 7), i);
    });
  };
  c.run_keys(select(kEpson, 3) + "2IPY\x1bVY");
  EXPECT_EQ(c.at(11, 11, 19), " Attribute Memory: ");
  EXPECT_EQ(c.at(5, 40, 26), "     end   addr. : 00007FF");
  EXPECT_EQ(c.at(16, 40, 9), "Verify ok");
  for (std::uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(c.part->attribute(i), std::uint8_t(i * 7)) << i;
}

}  // namespace
