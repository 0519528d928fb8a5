// flash-28f400 whole on the simulated flash parts: the operation screens with their
// results, the checks before them, the erase and protection lists and the ID switch.
#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "sim/chips/memory/flash.hpp"

namespace {

using frame_test::ProgramRun;
namespace keys = platform::keys;

// Keys that select maker m and type t in the two menus.
std::string select(int maker, int type) {
  char text[16];
  std::snprintf(text, sizeof text, "M%02d\r\rT%02d\r\r", maker, type);
  return text;
}

// A run with the part `chip` describes; key 2 fills the buffer with `byte` (random
// bytes when negative).
struct FlashRun {
  explicit FlashRun(const std::string& chip, int byte = -1) : run("flash-28f400") {
    run.keys.set_idle_polls(10'000'000);
    auto model = sim::chips::make_flash_chip(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < 0x200000; ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  struct Text {
    int row, column;
    std::string text;
  };
  void expect_texts(const std::vector<Text>& texts) const {
    for (const Text& t : texts) EXPECT_EQ(at(t.row, t.column, int(t.text.size())), t.text) << t.row << "," << t.column;
  }
  void finish() { EXPECT_THROW(run.start(), platform::KeysExhausted); }
  ProgramRun run;
  sim::chips::FlashChip* part = nullptr;
};

// Am29F400B/AB* on the second wiring, which the program finds: program and verify of
// the whole part.
TEST(Flash28f400Program, ProgramsAWordPartFoundOnTheSecondWiring) {
  FlashRun f("am29f400b+wiring=2");
  f.run.keys.text(select(1, 5) + "2PY");
  f.finish();
  EXPECT_EQ(f.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(f.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(f.at(14, 41, 17), "Verifying now... ");
  EXPECT_EQ(f.at(15, 41, 6), " OK ! ");
  std::mt19937 random(5);
  for (std::uint32_t w = 0; w < 0x40000; ++w) {
    const std::uint16_t low = random() & 0xFF;
    ASSERT_EQ(f.part->cell(w), low | (random() & 0xFF) << 8) << w;
  }
  EXPECT_TRUE(f.run.programmer.led_on());
}

TEST(Flash28f400Program, MissingVppIsAProgramErrorAtTheFirstWord) {
  FlashRun f("i28f400b+novpp");
  f.run.keys.text(select(0, 2) + "2PY");
  f.finish();
  EXPECT_EQ(f.at(13, 41, 24), "Program error ! at 0001 ");
  EXPECT_EQ(f.at(14, 41, 17), std::string(17, ' ')) << "no verify after the failure";
  f.run.expect_latches_idle();
}

TEST(Flash28f400Program, WrongMakerCodeIsAnIdCodeError) {
  FlashRun f("am29f400b+id=20");
  f.run.keys.text(select(1, 5) + "2PY");
  f.finish();
  EXPECT_EQ(f.at(13, 41, 15), "ID code error !");
  EXPECT_EQ(f.part->cell(0), 0xFFFF);
  f.run.expect_latches_idle();
}

TEST(Flash28f400Program, MissingJumperIsAJumperError) {
  FlashRun f("e28f004b+nojumper");
  f.run.keys.text(select(0, 8) + "2BY");
  f.finish();
  EXPECT_EQ(f.at(13, 41, 14), "Jumper error !");
  f.run.expect_latches_idle();
}

// X then z, 1: the ID check off; the operation screens say so and run without it.
TEST(Flash28f400Program, IdCheckSwitchedOffIsShownAndSkipsTheCheck) {
  FlashRun f("am29f400b+id=20");
  f.run.keys.text(select(1, 5) + "Xz1\rB");
  f.finish();
  EXPECT_EQ(f.at(12, 41, 17), "ID check disabled");
}

// S protects the marked group (row 3 only), E then meets it: the erase stops there.
TEST(Flash28f400Program, EraseStopsAtTheProtectedSector) {
  FlashRun f("am29f400b", 0x00);
  f.run.keys.text(select(1, 5) + "2PY\x1bS");
  f.run.keys.key(keys::Up).text(" ").keys({keys::Down, keys::Down, keys::Down}).text(" Y\rEY");
  f.finish();
  EXPECT_TRUE(f.part->sector_protected(3));
  EXPECT_FALSE(f.part->sector_protected(0));
  EXPECT_EQ(f.at(11, 41, 24), " ERASE ERROR at 004000 !");
  EXPECT_EQ(f.part->cell(0), 0xFFFF) << "the rows before it were erased";
  EXPECT_EQ(f.part->cell(0x4000), 0x0000);
}

// U then E, N toggles the engineering mode (I and J on the menu); a key that breaks the
// sequence acts at the main menu: B opens the blank check.
TEST(Flash28f400Program, KeyThatBreaksTheEngineeringSequenceActsAtTheMainMenu) {
  for (const char* keys : {"UB", "UeB"}) {
    FlashRun f("am29f400b");
    f.run.keys.text(keys);
    f.finish();
    EXPECT_EQ(f.at(11, 41, 25), "Ready to check (Y/<CR>)? ") << keys;
  }
  FlashRun f("am29f400b");
  f.run.keys.text("Uen");
  f.finish();
  EXPECT_EQ(f.at(17, 0, 37), "I. Read ID. code   J. Read protection");
}

// Am29F800B*, a 20-row table: E opens the full-screen list. All rows start marked; the
// whole-device row clears them, two rows are marked again, and Y erases those two
// blocks and nothing else.
TEST(Flash28f400Program, FullScreenEraseErasesTheChosenBlocksOnly) {
  FlashRun f("am29f800b+wiring=2", 0x00);
  f.run.keys.text(select(1, 12) + "2PY\x1b" "E");
  f.run.keys.key(keys::Up).text(" ").keys({keys::Down, keys::Down}).text(" ");
  for (int i = 0; i < 12; ++i) f.run.keys.key(keys::Down);
  f.run.keys.text(" Y");
  f.finish();
  const std::string mark(1, char(251));
  f.expect_texts({{0, 0, std::string(24, char(205))},
                  {0, 24, " Block data erase section "},
                  {19, 27, " Erase operation: "},
                  {20, 2, "Ready to erase (Y/<CR>)? "},
                  {20, 42, mark + " : erase."},
                  {21, 42, "  : non-erase."},
                  {22, 42, "Press space to select erase status."},
                  {23, 42, "Press <CR> to go to main menu."},
                  {21, 2, "Erase now..."},
                  {22, 2, " OK !   "},
                  {23, 2, "Block : 19 "},
                  // The two columns of ten: the marks as chosen, the whole-device row unmarked.
                  {4, 12, "  (00000-03FFF)"},
                  {5, 12, mark + " (04000-05FFF)"},
                  {7, 48, mark + " (A0000-AFFFF)"},
                  {13, 48, "  (00000-FFFFF)ALL"}});
  for (std::uint32_t w : {0x2000u, 0x2FFFu, 0x50000u, 0x57FFFu}) EXPECT_EQ(f.part->cell(w), 0xFFFF) << std::hex << w;
  for (std::uint32_t w : {0x0u, 0x1FFFu, 0x3000u, 0x4FFFFu, 0x58000u, 0x7FFFFu}) EXPECT_EQ(f.part->cell(w), 0x0000) << std::hex << w;
  EXPECT_EQ(f.part->erases(), 2);
  EXPECT_TRUE(f.run.programmer.led_on());
}

// S on the same type: only the marked group is protected; a wrong maker code stops the
// erase with the ID message in the left half of the window.
TEST(Flash28f400Program, FullScreenProtectAndItsChecks) {
  FlashRun f("am29f800b+wiring=2");
  f.run.keys.text(select(1, 12) + "S");
  f.run.keys.key(keys::Up).text(" ").keys({keys::Down, keys::Down, keys::Down, keys::Down}).text(" Y");
  f.finish();
  f.expect_texts({{0, 24, " Block data (un)protect section "},
                  {19, 27, " (Un)Protect operation : "},
                  {20, 2, "Ready to (un)protect (Y/<CR>)? "},
                  {20, 42, std::string(1, char(251)) + " : protect."},
                  {21, 42, "  : unprotect."},
                  {22, 42, "Press <CR> to go to main menu."},
                  {23, 42, "Press space to select protect status."},
                  {21, 2, "(Un)Protect now..."},
                  {22, 2, " OK !   "}});
  for (int sector = 0; sector < f.part->sectors(); ++sector) EXPECT_EQ(f.part->sector_protected(sector), sector == 3) << sector;

  FlashRun wrong("am29f800b+wiring=2+id=20", 0x00);
  wrong.run.keys.text(select(1, 12) + "EY");
  wrong.finish();
  EXPECT_EQ(wrong.at(22, 2, 15), "ID code error !");
  EXPECT_EQ(wrong.part->erases(), 0);
}

}  // namespace
