// memory-card whole on the simulated card adaptor: program, verify and read of an SRAM
// card with their result lines, the erase of a flash card, the write-protect switch,
// the read-only kinds' menu, the attribute memory's sub-menu, and the buffer editor of
// each memory.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "part_run.hpp"
#include "sim/chips/memory/memory_card.hpp"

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
  EXPECT_EQ(c.at(13, 45, 22), "   VERIFY with buffer:");
  EXPECT_EQ(c.at(5, 40, 26), "     end   addr. : 00007FF");
  EXPECT_EQ(c.at(16, 40, 9), "Verify ok");
  for (std::uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(c.part->attribute(i), std::uint8_t(i * 7)) << i;
}

// L and S of the attribute menu: a binary file into the attribute memory alone (the
// zone's sum at (6, 60)), programmed, and the 2 KB saved byte for byte; key 6 lists the
// load as ATTRIBUTE.
TEST(MemoryCardProgram, AttributeMenuLoadsAndSavesItsOwnMemory) {
  CardRun c("card:sram+size=0x20000+attr=2048");
  frame_test::InDirectory here(c.run.dir.path());
  std::string image(2048, '\0');
  std::mt19937 random(9);
  std::uint16_t sum = 0;
  for (char& b : image) {
    b = char(random() & 0xFF);
    sum = std::uint16_t(sum + std::uint8_t(b));
  }
  c.run.dir.write("attr.bin", image);
  c.run_keys(select(kEpson, 3) + "ILattr.bin\rB\r\r" + "PY\x1b" + "Sout.bin\r\r\r\r");
  char text[8];
  std::snprintf(text, sizeof text, " %04hX", sum);
  EXPECT_EQ(c.at(6, 60, 5), text);
  EXPECT_EQ(c.at(4, 40, 25), "Buff start addr. : 000000");
  EXPECT_EQ(c.at(11, 11, 19), " Attribute Memory: ") << "the menu back after the save screen";
  EXPECT_EQ(c.at(13, 1, 34), "L. Load BIN or HEX file to buffer.");
  EXPECT_EQ(c.run.dir.read("out.bin"), image);
  for (std::uint32_t i = 0; i < 2048; ++i) ASSERT_EQ(c.part->attribute(i), std::uint8_t(image[i])) << i;
  EXPECT_EQ(c.run.program->buffers().main.ReadBuffer(0), 0xFF) << "the main memory is not loaded";

  CardRun h("card:sram+size=0x20000+attr=2048");
  frame_test::InDirectory there(h.run.dir.path());
  h.run.dir.write("attr.bin", image);
  h.run_keys(select(kEpson, 3) + "ILattr.bin\rB\r\r\r6");
  bool listed = false;
  for (int row = 0; row < 25; ++row) listed |= h.at(row, 52, 9) == "ATTRIBUTE";
  EXPECT_TRUE(listed) << "the history names the memory";
}

// Key 4 edits the MAIN memory, the attribute menu's E the ATTRIBUTE memory up to the
// type's attribute end; what each editor wrote is what the card is programmed with.
TEST(MemoryCardProgram, BufferEditorsOfBothMemoriesReachTheCard) {
  CardRun c("card:sram+size=0x20000+attr=2048");
  c.run_keys(select(kEpson, 3) + "4F 0,F,5A\rQ\r" + "PY\x1b" +
             "IEF 0,7FF,A5\rF 0,800,1\rM 0,F,8\rQ\r" + "PY\x1b");
  EXPECT_EQ(c.at(15, 1, 25), "E. Edit Attribute memory.");
  EXPECT_EQ(c.at(6, 60, 5), " 2800") << "the attribute zone's sum drawn again: 800h bytes of A5h";
  const console::Buffer& attribute = c.run.program->buffers().attribute;
  for (std::uint32_t i = 0; i < 2048; ++i) {
    ASSERT_EQ(attribute.ReadBuffer(i), 0xA5) << "the refused fill and move changed nothing: " << i;
    ASSERT_EQ(c.part->attribute(i), 0xA5) << i;
  }
  EXPECT_NE(attribute.ReadBuffer(0x800), 0x01) << "nothing past the attribute end";
  for (std::uint32_t a = 0; a < 0x20; ++a) ASSERT_EQ(c.part->byte(a), a < 0x10 ? 0x5A : 0xFF) << a;
  c.expect_unpowered();
}

// Line 4 of the settings file is the working pulse index: above the table the pulse
// programming is refused before any pulse; a type selection takes the row's index.
TEST(MemoryCardProgram, TheSettingsPulseIndexIsUsedUntilATypeIsChosen) {
  CardRun c("card:eprom+size=0x20000");
  c.run.dir.write("memory-card.dat", "e\n1\n2d\n9\n0\n");  // EPSON BWB65SDX0, pulse index 9
  c.run_keys("2PY");
  EXPECT_EQ(c.at(14, 40, 33), "Pulse index above the pulse table");
  EXPECT_EQ(c.part->strobes(), 0);

  CardRun t("card:eprom+size=0x20000");
  t.run.dir.write("memory-card.dat", "e\n1\n2d\n9\n0\n");
  t.run_keys("T47\r\r2PY");  // BWB129SDX0, pulse index 1
  EXPECT_EQ(t.at(14, 40, 10), "Program ok");

  CardRun q("card:eprom+size=0x20000");
  q.run.dir.write("memory-card.dat", "e\n1\n2d\n9\n0\n");
  q.run.keys.text("T47\r\rQ");
  EXPECT_EQ(q.run.start().end, shell::RunEnd::Quit);
  std::istringstream lines(q.run.dir.read("memory-card.dat").value_or(""));
  std::string line;
  for (int i = 0; i < 4; ++i) std::getline(lines, line);
  EXPECT_EQ(line, "1") << "the index of the type chosen is kept";
}

// The banner's adaptor line follows the adaptor the detection found.
TEST(MemoryCardProgram, TheBannerNamesTheAdaptorFound) {
  CardRun card("card:sram+size=0x20000");
  card.run_keys("");
  EXPECT_EQ(card.at(2, 0, 21), "ADAPTOR: -MEMORY CARD");
  CardRun ic("card:sram+size=0x20000+icadaptor");
  ic.run_keys("");
  EXPECT_EQ(ic.at(2, 0, 17), "ADAPTOR: -IC CARD");
}

// The adaptor is detected again before every redraw: one changed in the main menu shows.
TEST(MemoryCardProgram, TheBannerFollowsTheAdaptorAtEachRedraw) {
  CardRun c("card:sram+size=0x20000");
  c.run.before_run = [&c](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [&c](shell::Program&) {
      c.part = nullptr;
      c.run.programmer.plug(CardRun::make("card:sram+size=0x20000+icadaptor"));
    });
  };
  c.run_keys("2");
  EXPECT_EQ(c.at(2, 0, 21), "ADAPTOR: -IC CARD    ");
  EXPECT_TRUE(c.run.programmer.breaches().empty());
  c.expect_unpowered();
}

}  // namespace
