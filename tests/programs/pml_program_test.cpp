// pml2852-pld and pml2552-pld whole on their simulated parts: the auto with its security
// word, the blank check and scan test of B on a bad chip, and the editor menu's areas.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/pld/pml.hpp"

namespace {

using frame_test::expect_supplies_off;
using frame_test::shows;

constexpr std::size_t kFuses = 51624;

sim::chips::PmlPart* plug(frame_test::ProgramRun& run, const char* description) {
  std::string error;
  auto part = sim::chips::make_pml_part(description, error);
  EXPECT_TRUE(part) << error;
  auto* raw = part.get();
  run.programmer.plug(std::move(part));
  return raw;
}

char every_seventh(std::size_t i) { return i % 7 == 0 ? '1' : '0'; }

TEST(PmlProgram, AutoProgramsVerifiesAndSecuresTheFirstType) {
  for (const char* deliverable : {"pml2852-pld", "pml2552-pld"}) {
    frame_test::ProgramRun run(deliverable);
    auto* part = plug(run, std::string(deliverable) == "pml2852-pld" ? "pml2852" : "pml2552");
    frame_test::fill_buffer_here(run, every_seventh, kFuses);
    run.keys.text("AY");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    for (int row : {13, 15, 17, 19, 21}) EXPECT_TRUE(shows(run, row, "  OK")) << deliverable << " " << row;
    EXPECT_TRUE(shows(run, 20, "Blowing security fuse now...")) << deliverable;
    EXPECT_TRUE(part->secured()) << deliverable;
    EXPECT_TRUE(part->blown(sim::chips::pml_word(2, 0x063)) & 0x0100) << deliverable;
    expect_supplies_off(run);
  }
}

TEST(PmlProgram, BlankCheckOfABadChipNamesItAfterTheBlankResult) {
  frame_test::ProgramRun run("pml2852-pld");
  plug(run, "pml2852:blank+id=00");
  run.keys.text("BY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(run, 13, "  OK"));
  EXPECT_TRUE(shows(run, 14, "Scan checking chip now..."));
  EXPECT_TRUE(shows(run, 15, " This chip is bad. "));
}

TEST(PmlProgram, VerifyOfAStuckFuseNamesItsMainRowAndColumn) {
  frame_test::ProgramRun run("pml2852-pld");
  plug(run, "pml2852:blank+stuck=0x2063.8");
  frame_test::fill_buffer_here(run, every_seventh, kFuses);
  run.keys.text("PY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(run, 13, "  OK"));
  EXPECT_TRUE(shows(run, 15, "  Error at MAIN AND ARRAY terms"));
  EXPECT_TRUE(shows(run, 16, "  Column term  : 000"));
  EXPECT_TRUE(shows(run, 17, "  Row    line  : 000"));
}

TEST(PmlProgram, EditMenuOpensTheMainGridInSectionsAndTheConfigurationLine) {
  frame_test::ProgramRun run("pml2852-pld");
  plug(run, "pml2852");
  // Key 4, the MAIN-ARRAY grid: Right from column 73 opens columns 74-147.
  run.keys.text("41");
  for (int i = 0; i < 73; ++i) run.keys.key({0, 0x4D});
  run.keys.key({0, 0x4D});
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(3, 5, 78), std::string(26, '0') + std::string(48, '1'));
  EXPECT_EQ(run.row_text(4, 5, 8), "7777");
  EXPECT_EQ(run.row_text(5, 5, 8), "4567");
  EXPECT_EQ(run.row_text(0, 0, 44), "  Row for Product term, Column for Input line");
  EXPECT_EQ(run.row_text(24, 0, 6), "Command");
}

}  // namespace
