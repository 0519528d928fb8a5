// atf1500-cpld whole on simulated parts: a configuration cell that will not program is
// reported at its fuse number below the program screen's verify, the UES hex and ASCII
// views write their fuses, a blank check of an all-FFFFh signature says the socket may be
// empty, S acts only off the ATF1500/L, and the editors' B asks before it blanks the map.
#include <gtest/gtest.h>

#include <functional>

#include "atf1500/listing.hpp"
#include "atf1500/report.hpp"
#include "part_run.hpp"
#include "sim/chips/cpld-jedec/atf1500.hpp"
#include "sim/chips/cpld-jedec/atf1508.hpp"

namespace {

namespace keys = platform::keys;

// A bad description is reported with the parser's message, but the part is returned all the same,
// since EXPECT does not stop the test.
std::unique_ptr<sim::chips::Atf1500Chip> row_part(const char* description) {
  std::string error;
  auto part = sim::chips::make_atf1500(description, error);
  EXPECT_TRUE(part) << error;
  return part;
}

// Runs the whole program with one simulated part in the socket. `load` must come before the keys
// are run, as it only installs a hook, and the key script must contain 2 for the edit to happen.
struct AtfRun : frame_test::PartRun<sim::chips::Atf1500Chip> {
  explicit AtfRun(const char* part) : PartRun("atf1500-cpld", row_part(part), 0xFF, 0) {}
  // Key 2 sets every fuse to 1, then the edit.
  void load(std::function<void(console::Buffer&)> edit) {
    // Both lambdas hold `edit` by value because they run later, when `load` has returned: the
    // outer one before the program runs, the inner one when the Load key is pressed.
    run.before_run = [edit](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [edit](shell::Program& q) {
        for (std::uint32_t a = 0; a < 16384; ++a) q.buffers().main.WriteToBuffer(0xFF, a);
        // `load({})` passes an empty function, which must not be called; the buffer then keeps
        // every fuse at 1.
        if (edit) edit(q.buffers().main);
      });
    };
  }
  // Fuses are packed eight to a byte, lowest bit first: fuse 24483 is bit 3 of byte 3060. The
  // shift binds tighter than the &, so the result is that single bit.
  bool fuse(std::uint32_t n) const { return run.program->buffers().main.ReadBuffer(n / 8) >> (n % 8) & 1; }
};

void clear_fuse(console::Buffer& b, std::uint32_t n) {
  b.WriteToBuffer(std::uint8_t(b.ReadBuffer(n / 8) & ~(1u << (n % 8))), n / 8);
}

TEST(Atf1500Program, AConfigurationCellThatWillNotProgramIsReportedAtItsFuse) {
  AtfRun r("atf1500a:blank+stuck=3.165");
  // 24320 + 160 + 3 = 24483, the address expected on row 17. It is the one fuse loaded as 0, so it
  // is the cell the part has to program. The programming step still ends in Ok; the verify finds
  // the failure.
  r.load([](console::Buffer& b) { clear_fuse(b, 24320 + 5 * 32 + 3); });
  r.run_keys("T1\r2PY");
  EXPECT_EQ(r.at(12, 41, 18), "Programming now...");
  EXPECT_EQ(r.at(13, 41, 4), "  Ok");
  EXPECT_EQ(r.at(14, 41, 16), "Verifying now...");
  EXPECT_EQ(r.at(15, 41, 10), "Error at :");
  EXPECT_EQ(r.at(16, 41, 18), "Configuration fuse");
  EXPECT_EQ(r.at(17, 41, 20), "error address= 24483");
  r.expect_unpowered();
}

TEST(Atf1500Program, TheUesHexAndAsciiViewsWriteTheirFuses) {
  AtfRun r("atf1500a");
  r.load({});
  r.run.keys.text("T1\r243").key(keys::Tab).text("417e");
  r.run.keys.key(keys::Tab).key(keys::Down).key(keys::Down).text("Z");
  r.run_keys("");
  EXPECT_EQ(r.at(3, 41, 2), "41");
  EXPECT_EQ(r.at(3, 54, 1), "A");
  EXPECT_EQ(r.at(4, 41, 2), "7E");
  // Z is 5Ah, and the binary view shows the typed letter as 01011010.
  EXPECT_EQ(r.at(5, 27, 8), "01011010");
  const auto byte = [&](std::uint32_t first) {
    unsigned v = 0;
    // The first fuse is the top bit of a UES byte, the reverse of the buffer's packing. 41h sets
    // fuses 24833 and 24839, so the buffer byte holding them reads 82h.
    for (std::uint32_t i = 0; i < 8; ++i) v = v << 1 | (r.fuse(first + i) ? 1 : 0);
    return v;
  };
  EXPECT_EQ(byte(24832), 0x41u);
  EXPECT_EQ(byte(24840), 0x7Eu);
  EXPECT_EQ(byte(24848), unsigned('Z'));
  // The neighbours must still be 1: the byte after the Z, the fuse just below the first edited
  // byte, and fuse 24992 further up.
  EXPECT_EQ(byte(24856), 0xFFu);
  EXPECT_TRUE(r.fuse(24831));
  EXPECT_TRUE(r.fuse(24992));
}

TEST(Atf1500Program, ABlankCheckOfTheAllOnesSignatureSaysTheSocketMayBeEmpty) {
  AtfRun blank("atf1500:blank+sig=blank");
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(12, 41, 22), "Blank checking now ...");
  EXPECT_EQ(blank.at(13, 41, 36), atf1500::kMaybeEmptyText);
  // The hint takes the place of the Ok on row 13, and the row below it stays empty.
  EXPECT_EQ(blank.at(14, 41, 36), std::string(36, ' '));
  AtfRun signed_part("atf1500");
  signed_part.run_keys("BY");
  EXPECT_EQ(signed_part.at(13, 41, 4), "  Ok");
  EXPECT_EQ(signed_part.at(14, 41, 36), std::string(36, ' '));
}

TEST(Atf1500Program, SecurityActsOnlyOffTheAtf1500L) {
  // No T key is sent here, so the program stays on the type it starts with. The second run selects
  // type 1 first, and there the same key works.
  AtfRun l("atf1500");
  l.run_keys("S");
  EXPECT_EQ(l.run.row_text(10).find("SECURITY"), std::string::npos);
  EXPECT_EQ(l.at(14, 0, 11), std::string(11, ' '));
  AtfRun a("atf1500a");
  a.run_keys("T1\rSY");
  EXPECT_EQ(a.at(14, 0, 11), "S. Security");
  EXPECT_EQ(a.at(12, 41, 26), "Security fuse blow now ...");
  EXPECT_EQ(a.at(13, 41, 4), "  Ok");
  EXPECT_TRUE(a.part->secured());
}

// A secured part reads its cells as a blank one does; its security row tells them apart.
TEST(Atf1500Program, ASecuredPartFailsTheBlankCheck) {
  struct Case {
    const char* part;
    const char* result;
  } cases[] = {{"atf1500a:blank+secured", "Security fuse is set: not blank"}, {"atf1500a", "  Ok"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    AtfRun r(c.part);
    r.run_keys("T1\rBY");
    // The result is padded to 31 columns, the length of the longer message, so "  Ok" must be
    // followed by 27 spaces and leftover text would fail.
    EXPECT_EQ(r.at(13, 41, 31), c.result + std::string(31 - std::string(c.result).size(), ' '));
    r.expect_unpowered();
  }
}

TEST(Atf1500Program, TheGridsBlankAsksFirstAndThenSetsTheWholeMap) {
  AtfRun r("atf1500a");
  r.load([](console::Buffer& b) {
    clear_fuse(b, 0);
    clear_fuse(b, 24992);
  });
  // The keys end at the question, so this run shows that asking alone changes nothing. The second
  // run adds the y.
  r.run.keys.text("T1\r242B");
  r.run_keys("");
  EXPECT_EQ(r.at(24, 0, 38), "Set every fuse of the map to 1 (Y/N)? ");
  EXPECT_FALSE(r.fuse(0));
  AtfRun yes("atf1500a");
  yes.load([](console::Buffer& b) {
    clear_fuse(b, 0);
    clear_fuse(b, 24992);
  });
  yes.run.keys.text("T1\r242By");
  yes.run_keys("");
  EXPECT_TRUE(yes.fuse(0));
  // Fuses 0 and 24992 lie far apart, so blanking just the part of the map on the screen would not
  // pass.
  EXPECT_TRUE(yes.fuse(24992));
}

}  // namespace

// The listings run upward from the bottom: the last line listed ends on row 22, the
// prompt on row 24.
TEST(Atf1500Program, KeySevenListsTheBufferUpToTheSleepAndKeeperLines) {
  AtfRun r("atf1500a");
  r.load([](console::Buffer& b) {
    clear_fuse(b, 24832);
    clear_fuse(b, 24992);
  });
  r.run_keys("T1\r27");
  EXPECT_EQ(r.at(24, 0, 32), atf1500::kListingPrompt);
  EXPECT_EQ(r.at(22, 0, 10), "L24993 1* ");
  EXPECT_EQ(r.at(21, 0, 10), "L24992 0* ");
  // The line holds 40 fuses, the cleared one and 39 ones. Four such lines fill rows 17 to 20, as
  // 24832 + 4 * 40 = 24992, the number on row 21.
  EXPECT_EQ(r.at(17, 0, 49), "L24832 0" + std::string(39, '1') + "* ");
  EXPECT_EQ(r.at(16, 0, 8), std::string(8, ' '));
  EXPECT_EQ(r.at(15, 0, 41), "L24800 " + std::string(32, '1') + "* ");
}

TEST(Atf1500Program, AKeyDuringTheArrayRowsPausesAndEscapeEndsTheListing) {
  AtfRun paused("atf1500a");
  paused.load({});
  // The Enter is already waiting when the listing starts, so it pauses the rows; X lets them go on
  // to the last line.
  paused.run.keys.text("T1\r27").typed_ahead(keys::Enter).text("X");
  paused.run_keys("");
  EXPECT_EQ(paused.at(22, 0, 10), "L24993 1* ");
  AtfRun stopped("atf1500a");
  stopped.load({});
  stopped.run.keys.text("T1\r27").typed_ahead(keys::Esc);
  stopped.run_keys("");
  EXPECT_EQ(stopped.at(24, 0, 32), atf1500::kListingPrompt);
  EXPECT_EQ(stopped.run.row_text(22).find("L24993"), std::string::npos);
}

TEST(Atf1500Program, KeyDListsWhatThePartHolds) {
  AtfRun r("atf1500a");
  r.load([](console::Buffer& b) { clear_fuse(b, 24992); });
  // The order matters: 2 loads the buffer, PY programs the part from it, and D then lists the
  // part, where fuse 24992 must read 0.
  r.run_keys("T1\r2PY\rD");
  EXPECT_EQ(r.at(21, 0, 10), "L24992 0* ");
  EXPECT_EQ(r.at(22, 0, 10), "L24993 1* ");
  EXPECT_EQ(r.at(24, 0, 32), atf1500::kListingPrompt);
  r.expect_unpowered();
  std::string error;
  frame_test::PartRun<sim::chips::Atf1508Chip> port("atf1500-cpld", sim::chips::make_atf1508("atf1508", error), 0xFF, 0);
  port.run_keys("T2\rD");
  EXPECT_EQ(port.at(22, 0, 11), "L74134 00* ");
  // 74118 + 16 = 74134, so this line runs right up to the two fuses on row 22.
  EXPECT_EQ(port.at(21, 0, 24), "L74118 " + std::string(16, '1') + "*");
  EXPECT_EQ(port.at(20, 0, 8), std::string(8, ' '));
  port.expect_unpowered();
}

TEST(Atf1500Program, KeyDOfAnUnknownSignatureListsNothing) {
  AtfRun r("atf1500a:blank+sig=000000000000000000000000");
  r.run_keys("T1\rD");
  // The refusal still ends at the listing prompt, so the screen is left by the same key as after a
  // full listing.
  EXPECT_EQ(r.at(23, 0, 41), "ID error & can't display device content !");
  EXPECT_EQ(r.at(24, 0, 32), atf1500::kListingPrompt);
  EXPECT_EQ(r.run.row_text(22).find("L2"), std::string::npos);
  r.expect_unpowered();
}
