// flash-29f1610 whole on the simulated MX parts: program and verify, the refusal of a
// protected part until the protection menu's N, the auto sequence with its protection
// step, and the engineering mode's protection read.
#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "sim/chips/memory/mx29f1610.hpp"

namespace {

using frame_test::ProgramRun;

constexpr const char* kPage1610 = "T03\r\r";

// Plugs the model that the chip string describes and replaces the Load handler with one that fills
// the buffer, so no file is needed. Only tests whose keys include 2 load data, and
// expect_programmed makes sense after those alone.
struct MxRun {
  explicit MxRun(const std::string& chip) : run("flash-29f1610") {
    run.keys.set_idle_polls(10'000'000);
    std::string error;
    auto model = sim::chips::make_mx29f1610(chip, error);
    EXPECT_TRUE(model) << error;
    // Taken before the move, which hands the model to the programmer and leaves this unique_ptr
    // null.
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < 0x200000; ++a) b.WriteToBuffer(random() & 0xFF, a);
        // An inclusive byte address: 0x4000 bytes make the 0x2000 words that the tests pass to
        // expect_programmed.
        q.zones().bufend = 0x3FFF;  // the first 8K words
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  // The key scripts hold no quit, so a run ends by running out of keys, which leaves its last
  // screen to be read.
  void finish() { EXPECT_THROW(run.start(), platform::KeysExhausted); }
  // Replays the generator of the Load handler: the same seed and one draw per byte give the same
  // data, so a change to either belongs in both places.
  void expect_programmed(std::uint32_t words) const {
    std::mt19937 random(5);
    for (std::uint32_t w = 0; w < words; ++w) {
      // Drawn in its own statement because the order of two draws within one expression is not
      // fixed. Byte 0 is the low half of word 0, byte 1 the high half.
      const std::uint16_t low = random() & 0xFF;
      ASSERT_EQ(part->word(w), low | (random() & 0xFF) << 8) << w;
    }
  }
  ProgramRun run;
  sim::chips::Mx29f1610Chip* part = nullptr;
};

TEST(Flash29f1610Program, ProtectedPartIsRefusedUntilUnprotected) {
  MxRun f("mx29f1610:blank+protect=top");
  f.run.keys.text(std::string(kPage1610) + "2PY");
  f.finish();
  EXPECT_EQ(f.at(21, 41, 25), " Protect bit programed ! ");
  EXPECT_EQ(f.at(13, 41, 24), "Program error ! at 0000 ");
  // The message names address 0000, but no page was written.
  EXPECT_EQ(f.part->pages(), 0);
  f.run.expect_latches_idle();

  MxRun g("mx29f1610:blank+protect=top+protect=bottom");
  g.run.keys.text(std::string(kPage1610) + "2SN\r" + "PY");
  g.finish();
  EXPECT_FALSE(g.part->group_protected(0) || g.part->group_protected(1));
  EXPECT_EQ(g.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(g.at(15, 41, 6), " OK ! ");
  g.expect_programmed(0x2000);
  EXPECT_TRUE(g.run.programmer.led_on());
}

TEST(Flash29f1610Program, ProtectionMenuShowsTheTypesChoices) {
  MxRun f("mx29f1610");
  f.run.keys.text(std::string(kPage1610) + "S1");
  f.finish();
  EXPECT_EQ(f.at(10, 41, 21), "Select which number ?");
  EXPECT_EQ(f.at(12, 41, 36), "   1 : top    protect[000000-01FFFF]");
  EXPECT_EQ(f.at(19, 41, 2), "ok");
  EXPECT_TRUE(f.part->group_protected(0));
  EXPECT_FALSE(f.part->group_protected(1));
}

// AUTO on a protected, programmed part: unprotect, blank check fails, erase, program,
// protect both groups, then verify.
TEST(Flash29f1610Program, AutoResetsErasesProgramsProtectsAndVerifies) {
  MxRun f("mx29f1610:programmed+protect=bottom");
  f.run.keys.text(std::string(kPage1610) + "2AY");
  f.finish();
  EXPECT_EQ(f.at(13, 41, 5), " Ok !");
  EXPECT_EQ(f.at(15, 41, 26), "Blank check error at 0000 ");
  EXPECT_EQ(f.at(17, 41, 6), " OK ! ");
  EXPECT_EQ(f.at(19, 41, 6), " OK ! ");
  EXPECT_EQ(f.at(20, 41, 19), "Protection now...  ");
  EXPECT_EQ(f.at(21, 41, 7), " Ok !  ");
  EXPECT_EQ(f.at(23, 41, 21), " OK !                ");
  EXPECT_TRUE(f.part->group_protected(0) && f.part->group_protected(1));
  f.expect_programmed(0x2000);
  // The zone ends at word 0x1FFF, so this is the first word past it. The part started out
  // programmed: FFFF shows that the erase reached it and programming did not.
  EXPECT_EQ(f.part->word(0x2000), 0xFFFF) << "erased beyond the zone";
}

// U, I, u: the engineering mode; J reads both groups' protection.
TEST(Flash29f1610Program, EngineeringModeReadsTheProtection) {
  // One group is protected and the other not, so swapped readings would show.
  MxRun f("mx29f8100:blank+protect=bottom");
  f.run.keys.text("UIuJY");
  f.finish();
  EXPECT_EQ(f.at(17, 0, 37), "I. Read ID. code   J. Read protection");
  EXPECT_EQ(f.at(14, 41, 18), "Top    protect : 0");
  EXPECT_EQ(f.at(15, 41, 18), "Bottom protect : 1");
}

}  // namespace
