// flash-28f400 whole on the simulated flash parts: the operation screens with their
// results, the checks before them, the erase and protection lists and the ID switch.
#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "sim/chips/flash.hpp"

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

}  // namespace
