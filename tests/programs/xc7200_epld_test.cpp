// xc7200-epld and xc73108-epld whole on simulated parts, as shipped (no class sequence):
// the masked steps refuse by the table's name before the part is powered, the ID and
// security steps run, a PRG file loads (the second plane through segment records) and
// saves back as the same records.
#include <gtest/gtest.h>

#include <cstdio>

#include "frame_fixture.hpp"
#include "sim/chips/cpld-jedec/xc7200.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;
using frame_test::shows;
namespace keys = platform::keys;

struct EpldRun {
  EpldRun(const char* deliverable, const char* part, bool xc73108 = false) : run(deliverable), here(run.dir.path()) {
    std::string error;
    auto chip_part = sim::chips::make_xc7200(
        part, xc73108 ? sim::chips::Xc7200Adaptor::Xc73108 : sim::chips::Xc7200Adaptor::Xc7200, error);
    EXPECT_TRUE(chip_part) << error;
    chip = chip_part.get();
    run.programmer.plug(std::move(chip_part));
  }
  // T, the type number, and back to the menu.
  void select_type(const std::string& type) { run.keys.text("T").text(type).key(keys::Enter).key(keys::Enter); }

  ProgramRun run;
  InDirectory here;
  sim::chips::Xc7200Chip* chip = nullptr;
};

// The fifteen types in two columns of eight across the full-width window, every name whole
// inside the frame; a type taken from the second column becomes the selection.
TEST(Xc7200EpldProgram, TypeMenuListsTwoColumnsOfEightInsideTheFrame) {
  const char* names[] = {"XC7236 (44PIN PLCC) ", "XC7236A (44PIN PLCC)", "XC7354 (68PIN PLCC) ",
                         "XC7272 (68PIN PLCC) ", "XC7272A (68PIN PLCC)", "XC7272 (84PIN PLCC) ",
                         "XC7272A (84PIN PLCC)", "XC7354 (44PIN PLCC) ", "XC7336 (44PIN PLCC) ",
                         "XC7318 (44PIN PLCC) ", "XC7372 (68PIN PLCC) ", "XC7336A (44PIN PLCC)",
                         "XC7318A (44PIN PLCC)", "XC7336Q (44PIN PLCC)", "XC7336  (44PIN QFP) "};
  EpldRun x("xc7200-epld", "xc7336");
  x.run.keys.text("T").text("13").key(keys::Enter);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  auto entry = [&names](int type) {
    char label[4];
    std::snprintf(label, sizeof label, "%02d.", type);
    return std::string(label) + names[type];
  };
  for (int i = 0; i < 8; ++i) {
    std::vector<std::pair<int, std::string>> texts{{2, entry(i)}};
    if (i + 8 < 15) texts.push_back({42, entry(i + 8)});
    EXPECT_EQ(x.run.row_text(11 + i), frame_test::framed_row(0, 79, texts)) << "row " << 11 + i;
  }
  EXPECT_EQ(x.run.row_text(1, 40, 68), "* TYPE : XC7336Q (44PIN PLCC)");

  // Left, the menu's rows are the main menu's again.
  EpldRun fresh("xc7200-epld", "xc7336"), left("xc7200-epld", "xc7336");
  left.select_type("13");
  EXPECT_THROW(fresh.run.start(), platform::KeysExhausted);
  EXPECT_THROW(left.run.start(), platform::KeysExhausted);
  for (int r = 10; r <= 23; ++r) EXPECT_EQ(left.run.row_text(r, 0, 38), fresh.run.row_text(r, 0, 38)) << "row " << r;
}

TEST(Xc7200EpldProgram, MaskedStepsRefuseByTheTableBeforeThePartIsPowered) {
  EpldRun x("xc7200-epld", "xc7336");
  x.select_type("8");
  x.run.keys.text("PY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(x.run, 14, "class table XC7336 not given"));
  EXPECT_EQ(x.run.attribute(14, 41), 0x4F);
  EXPECT_EQ(x.chip->power_ups(), 0);

  // D lists nothing and names the table (xc73108-epld too); the buffer editor's fixed-fuse
  // fill says it was not made.
  struct Refusal {
    const char* deliverable;
    const char* part;
    const char* keys;
    int row;
    const char* text;
  };
  for (const Refusal& r : {Refusal{"xc7200-epld", "xc7336", "T8\r\rD", 0, "class table XC7336 not given"},
                           Refusal{"xc73108-epld", "xc73108", "D", 0, "class table XC73108 not given"},
                           Refusal{"xc7200-epld", "xc7336", "T8\r\r4Q\r", 24,
                                   "Fixed fuses not set: class table XC7336 not given"}}) {
    EpldRun d(r.deliverable, r.part, std::string_view(r.part) == "xc73108");
    d.run.keys.text(r.keys);
    EXPECT_THROW(d.run.start(), platform::KeysExhausted);
    EXPECT_EQ(d.run.row_text(r.row, 0, int(std::string_view(r.text).size()) - 1), r.text) << r.keys;
    EXPECT_EQ(d.chip->power_ups(), 0) << r.keys;
  }
}

TEST(Xc7200EpldProgram, SecurityOfAPartWithoutReadBackSaysItWasNotChecked) {
  EpldRun x("xc7200-epld", "xc7336");
  x.select_type("8");
  x.run.keys.text("SY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(x.run, 14, "  Blown, not checked (no read-back)"));
  EXPECT_TRUE(x.chip->secured());
  frame_test::expect_supplies_off(x.run);
}

TEST(Xc7200EpldProgram, AnXc7236InAnXc7236ASocketIsNotTheDevice) {
  EpldRun x("xc7200-epld", "xc7236");
  x.select_type("1");
  x.run.keys.text("SY");
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(x.run, 22, " incorrect Device "));
  EXPECT_FALSE(x.chip->secured());
}

// Data beyond the image is dropped with the warning; the load says the fixed fuses were
// not set; key 3 writes the image as 16-byte records.
TEST(Xc7200EpldProgram, APrgFileLoadsAndSavesBack) {
  EpldRun x("xc7200-epld", "xc7336");
  x.select_type("8");
  x.run.dir.write("a.prg", ":0400100012345678D8\n:024000000102B9\n:00000001FF\n");
  x.run.keys.text("2").text("a.prg").key(keys::Enter).key(keys::Enter);
  x.run.keys.text("3").text("b.prg").key(keys::Enter);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  const console::Buffer& image = x.run.program->buffers().main;
  EXPECT_EQ(image.ReadBuffer(0x10), 0x12);
  EXPECT_EQ(image.ReadBuffer(0x13), 0x78);
  EXPECT_EQ(image.ReadBuffer(0x14), 0xFF);
  const std::string saved = x.run.dir.read("b.prg").value_or("");
  EXPECT_NE(saved.find(":10001000123456"), std::string::npos) << saved.substr(0, 200);
}

TEST(Xc73108EpldProgram, SegmentRecordsFillTheSecondPlane) {
  EpldRun x("xc73108-epld", "xc73108", true);
  x.run.dir.write("w.prg", ":020000021000EC\n:02000000A55A47\n:00000001FF\n");
  x.run.keys.text("2").text("w.prg").key(keys::Enter);
  EXPECT_THROW(x.run.start(), platform::KeysExhausted);
  const console::Buffer& image = x.run.program->buffers().main;
  EXPECT_EQ(image.ReadBuffer(0x10000), 0xA5);
  EXPECT_EQ(image.ReadBuffer(0x10001), 0x5A);
  EXPECT_EQ(image.ReadBuffer(0x0000), 0xFF);
  EXPECT_TRUE(shows(x.run, 15, "Ok !   END ADDR. :  10001"));
  EXPECT_TRUE(shows(x.run, 16, "Fixed fuses not set:"));
  EXPECT_TRUE(shows(x.run, 17, "class table XC73108 not given"));
}

// A PRG file that is empty, cut before its end record, binary, of random bytes or longer
// than any image of the part is refused, and the image and its checksum stay as the
// last good file made them.
TEST(Xc7200EpldProgram, ARefusedPrgFileKeepsTheImage) {
  std::string noise(4096, '\0');
  unsigned seed = 1;
  for (char& c : noise) c = char((seed = seed * 1103515245u + 12345u) >> 16);
  const struct {
    const char* deliverable;
    const char* part;
    const char* name;
    std::string text;
  } cases[] = {
      {"xc7200-epld", "xc7336", "empty.prg", ""},
      {"xc7200-epld", "xc7336", "cut.prg", ":0400100012345678D8\n:02400000"},
      {"xc7200-epld", "xc7336", "no-end.prg", ":0400100012345678D8\n"},
      {"xc7200-epld", "xc7336", "noise.prg", noise},
      {"xc7200-epld", "xc7336", "zeros.prg", std::string(70000, '\0')},
      {"xc7200-epld", "xc7336", "long.prg", ":0400100012345678D8\n" + std::string(3 << 20, '\n') + ":00000001FF\n"},
      {"xc73108-epld", "xc73108", "zeros.prg", std::string(70000, '\0')},
      {"xc73108-epld", "xc73108", "no-end.prg", ":020000021000EC\n:02000000A55A47\n"},
  };
  for (const auto& c : cases) {
    EpldRun x(c.deliverable, c.part, std::string_view(c.part) == "xc73108");
    x.run.dir.write("good.prg", ":0400000011223344EE\n:00000001FF\n");
    x.run.dir.write(c.name, c.text);
    x.run.keys.text("2good.prg\r\r");
    frame_test::RunState before;
    frame_test::keep_state_here(x.run, before);
    x.run.keys.text("2").text(c.name).key(keys::Enter);
    EXPECT_THROW(x.run.start(), platform::KeysExhausted);
    EXPECT_TRUE(shows(x.run, 15, "NO VALID RECORD IN FILE !")) << c.deliverable << " " << c.name;
    EXPECT_TRUE(frame_test::state_of(*x.run.program) == before) << c.deliverable << " " << c.name;
    EXPECT_EQ(x.run.program->buffers().main.ReadBuffer(3), 0x44) << c.deliverable << " " << c.name;
  }
}

}  // namespace
