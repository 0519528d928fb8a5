// cpld-xc9500 whole on simulated parts: AUTO erases a programmed part before it programs,
// a cell that will not program ends program after its attempts, the fuse editor changes
// the one fuse under its cursor, a JEDEC load stores nothing beyond the fuse count.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/cpld-jedec/xc9500.hpp"
#include "xc9500/image.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;
namespace keys = platform::keys;

struct Xc9500Run {
  explicit Xc9500Run(const char* part) : here(run.dir.path()) {
    std::string error;
    auto chip = sim::chips::make_xc9500(part, error);
    EXPECT_TRUE(chip) << error;
    run.programmer.plug(std::move(chip));
  }
  // T, the type number, and back to the menu.
  void select_type(char type) { run.keys.text("T").text(std::string(1, type)).key(keys::Enter).key(keys::Enter); }
  std::string at(int row, int column, std::size_t length) const {
    return run.row_text(row, column, column + int(length) - 1);
  }

  ProgramRun run{"cpld-xc9500"};
  InDirectory here;
};

TEST(CpldXc9500Program, AutoOnAProgrammedPartErasesFirstThenProgramsVerifiesAndSecures) {
  Xc9500Run x("xc9572:programmed");
  x.select_type('6');
  x.run.keys.text("AY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);  // the screen stays as the run left it
  EXPECT_EQ(x.at(10, 45, 8), " AUTO : ");
  const struct {
    int row;
    const char* text;
  } lines[] = {{12, "Blank checking now... "}, {13, "  Device Not Blank [0000] !"},
               {14, "Erase now... "},          {15, "  Erase ok !"},
               {16, "Programming now... "},    {17, "  Program ok !"},
               {18, "Verifying now... "},      {19, "  Verify ok !"},
               {20, "Programming read secure... "}, {21, "  Security ok !"}};
  for (const auto& l : lines) EXPECT_EQ(x.at(l.row, 41, std::string(l.text).size()), l.text) << l.row;
  EXPECT_EQ(x.run.attribute(13, 43), 0x4F) << "the failure line of the blank check";
  auto* chip = dynamic_cast<sim::chips::Xc9500Chip*>(x.run.programmer.chip());
  ASSERT_TRUE(chip);
  EXPECT_TRUE(chip->read_protected());
  EXPECT_FALSE(chip->write_protected()) << "AUTO never sets the write protection";
  EXPECT_FALSE(chip->powered());
}

TEST(CpldXc9500Program, AStuckCellEndsProgramWithItsAddress) {
  Xc9500Run x("xc9536:blank+stuck=4096.2");
  x.run.keys.text("PY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_EQ(x.at(14, 41, 34), "Device Failed To Program at 1000 !");
  EXPECT_EQ(x.run.attribute(14, 41), 0x4F);
}

TEST(CpldXc9500Program, AnXc9536InAnXc9572SocketIsNotTheDevice) {
  Xc9500Run x("xc9536");
  x.select_type('6');
  x.run.keys.text("BY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_EQ(x.at(22, 41, 18), "incorrect Device !");
}

TEST(CpldXc9500Program, TheFuseEditorChangesTheFuseUnderTheCursorAndTheChecksumFollows) {
  Xc9500Run x("xc9536");
  x.run.keys.text("4").key(keys::Right).key(keys::Right).key(keys::Right).text("1").key(keys::Esc);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  // The start-up image: every fuse blown; fuse 3 is bit 3 of image byte 0.
  const console::Buffer& image = x.run.program->buffers().main;
  std::vector<std::uint8_t> want(0x4000, 0x00);
  xc9500::set_fixed_fuses(want, 0x4000, xc9500::DeviceClass::Xc9536);
  want[0] |= 0x08;
  for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(image.ReadBuffer(a), want[a]) << "address " << a;
  EXPECT_EQ(x.at(4, 63, 4), "0154") << "the start-up sum 014C and fuse 3";
}

// A file with fuses beyond the part's count is no file of the part: refused, and nothing
// of it is stored.
TEST(CpldXc9500Program, AJedecLoadWithFusesBeyondTheCountIsRefused) {
  Xc9500Run x("xc9536");
  x.run.dir.write("beyond.jed", "\x02\nXC9536*\nQF18144*\nF1*\nL18142 00 1111 1111*\nC0000*\n");
  frame_test::RunState before;
  frame_test::keep_state_here(x.run, before);
  x.run.keys.text("2").text("beyond.jed").key(keys::Enter);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_EQ(x.at(15, 41, 13), " ERROR FILE !");
  EXPECT_TRUE(frame_test::state_of(*x.run.program) == before);
}

}  // namespace

namespace {

TEST(CpldXc9500Program, TheBufferEditorsQuitSetsTheFixedFusesAgain) {
  Xc9500Run x("xc9536");
  x.run.keys.text(".").text("F0,3FFF,55").key(keys::Enter).text("Q").key(keys::Enter);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  std::vector<std::uint8_t> want(0x4000, 0x55);
  xc9500::set_fixed_fuses(want, 0x4000, xc9500::DeviceClass::Xc9536);
  const console::Buffer& image = x.run.program->buffers().main;
  for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(image.ReadBuffer(a), want[a]) << "address " << a;
  EXPECT_EQ(x.run.row_text(24, 0, 16), "Select function ?");
}

}  // namespace

namespace {

// Each operation screen's result line for a part in the socket.
TEST(CpldXc9500Program, OperationScreensTellEachResultWhereTheirFormSays) {
  const struct {
    const char* part;
    const char* keys;
    int row;
    const char* text;
  } cases[] = {
      {"xc9536:programmed", "BY", 14, "Device Not Blank at 0000"},
      {"xc9536:programmed", "EY", 14, "Erase ok !"},
      {"xc9536", "BY", 14, "Blank check ok !"},
      {"xc9536", "VY", 14, "Device Failed To Verify at 0000"},
      {"xc9536:blank+secured", "RY", 22, " Device Secured !"},
      {"xc9536:blank+secured", "VY", 22, " Device Secured !"},
      {"xc9536:blank+wprot", "EY", 22, " Device Secured !"},
      {"xc9536:programmed+noerase", "EY", 14, "Device Failed To Erase at 0000"},
      {"xc9536", "S1", 15, "  Security ok !"},
      {"xc9536:blank+id=0000", "S0", 18, "incorrect Device !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.keys);
    Xc9500Run x(c.part);
    x.run.keys.text(c.keys);
    EXPECT_THROW(x.run.start(), platform::KeysExhausted);
    EXPECT_EQ(x.at(c.row, 41, std::string(c.text).size()), c.text);
  }
}

}  // namespace
