// eprom16-40pin whole: without type rows every operation says the table is not
// specified; with its rows, its menus program, verify and blank-check four simulated
// word-wide parts of the selected type with the Y, Even and Odd answers.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "eprom_gang_family/eprom16.hpp"
#include "gang_eprom_run.hpp"

namespace {

using eprom_gang_family::Eprom16Makers;
using frame_test::ProgramRun;

// The program's AMD maker alone: the Am27C1024, 64K words with a PGM pin (the strobe
// scheme), QUICK.
Eprom16Makers amd_only() {
  static const std::array<device::MakerEntry<eprom_gang_family::Eprom16Row>, 2> makers{
      {eprom_gang_family::eprom16_makers()[1], {nullptr, {}}}};
  return makers;
}
constexpr std::array<device::MakerEntry<eprom_gang_family::Eprom16Row>, 1> kNoMakers{{{nullptr, {}}}};

struct Eprom16Run {
  explicit Eprom16Run(const std::string& chips = "", int byte = -1, Eprom16Makers makers = amd_only())
      : profile(*programs::profile_for("eprom16-40pin")), run(&profile) {
    profile.selection.type_setup = eprom_gang_family::eprom16_family(makers)->type_setup();
    run.family = [makers] { return eprom_gang_family::eprom16_family(makers); };
    gang_eprom_test::on_simulated_parts(run, chips, {.byte = byte, .seed = 5, .bytes = 0x20000});
  }
  std::string line(int s, int width) const { return run.row_text(14 + s, 47, 47 + width - 1); }
  std::string status() const { return run.row_text(12, 41, 60); }
  shell::ProgramProfile profile;
  ProgramRun run;
};

TEST(Eprom16Program, WithoutTypeRowsEveryOperationSaysSo) {
  for (char key : std::string("PRAVB")) {
    SCOPED_TRACE(key);
    Eprom16Run e("", -1, kNoMakers);
    e.run.keys.text(std::string(1, key) + "Y");
    EXPECT_THROW(e.run.start(), platform::KeysExhausted);
    EXPECT_EQ(e.run.row_text(13, 41, 66), "Type table not specified !");
    EXPECT_EQ(e.run.row_text(1, 40, 72), "*TYPE: Type table not specified !");
    e.run.expect_latches_idle();
  }
}

TEST(Eprom16Program, YEvenAndOddProgramThenVerify) {
  for (const char* keys : {"2PY", "2PE", "2PO"}) {
    SCOPED_TRACE(keys);
    Eprom16Run e;
    e.run.keys.text(keys);
    EXPECT_THROW(e.run.start(), platform::KeysExhausted);
    EXPECT_EQ(e.run.row_text(10, 45, 56), "   PROGRAM :");
    EXPECT_EQ(e.run.row_text(11, 41, 75), "Ready to program (Y/Even/Odd/<CR>)?");
    EXPECT_EQ(e.status(), "Program complete !  ");
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(e.run.row_text(14 + s, 42, 45), "No" + std::to_string(s + 1) + ":");
      EXPECT_EQ(e.line(s, 16), "Verify OK !     ") << s;
    }
  }
}

TEST(Eprom16Program, AllFourFailingTheProgramPassSkipsTheVerify) {
  Eprom16Run e("eprom16:eprom+stuck=0.0,eprom+stuck=0.1,eprom+stuck=0.2,eprom+stuck=0.3", 0x00);
  e.run.keys.text("2PE");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(e.line(s, 22), "Program error at 00000") << s;
  EXPECT_EQ(e.status(), "Program complete !  ");
}

TEST(Eprom16Program, BlankCheckNamesTheLastWordOfEverySocket) {
  Eprom16Run e("eprom16:eprom+notblank=FFFF,eprom+notblank=FFFF,eprom+notblank=FFFF,eprom+notblank=FFFF");
  e.run.keys.text("BY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(e.line(s, 17), "No blank at 0FFFF") << s;
  EXPECT_EQ(e.status(), "Blank check complete");
}

TEST(Eprom16Program, ProgramOkLinesBeforeTheVerify) {
  Eprom16Run e("eprom16:eprom,eprom,eprom+stuck=7.15,eprom", 0x00);
  e.run.keys.text("2PY");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.line(2, 22), "Program error at 00007");
  EXPECT_EQ(e.line(0, 16), "Verify OK !     ");
}

}  // namespace

namespace {

TEST(Eprom16Program, CompareListsWordDifferencesAndDisplayShowsWords) {
  Eprom16Run ok;
  ok.run.keys.text("2PY\rCY");
  EXPECT_THROW(ok.run.start(), platform::KeysExhausted);
  EXPECT_EQ(ok.run.row_text(11, 41, 75), "Ready to compare (Y/Even/Odd/<CR>)?");
  EXPECT_EQ(ok.run.row_text(13, 41, 50), "Compare ok");

  // Programmed with the odd words, compared with the even ones: every word differs.
  Eprom16Run diff;
  diff.run.keys.text("2PO\rCE");
  EXPECT_THROW(diff.run.start(), platform::KeysExhausted);
  // "%05lX:%02hX-%02hX(%05lX:%02hX-%02hX)  " three a line, device word against buffer word 2v.
  const std::string line = diff.run.row_text(20);
  ASSERT_EQ(line.size(), 80u);
  const unsigned v = unsigned(std::stoul(line.substr(0, 5), nullptr, 16));
  EXPECT_EQ(line.substr(5, 1) + line.substr(8, 1) + line.substr(11, 1), ":-(") << line;
  EXPECT_EQ(std::stoul(line.substr(12, 5), nullptr, 16), 2 * v) << line;
  EXPECT_EQ(line.substr(23, 3), ")  ") << line;
  EXPECT_EQ(line.substr(26, 5), line.substr(0, 4) + std::string(1, "0123456789ABCDEF"[(v + 1) & 0xF])) << line;

  Eprom16Run d("", 0x41);
  d.run.keys.text("2PY\rD");
  EXPECT_THROW(d.run.start(), platform::KeysExhausted);
  bool words = false;
  for (int row = 0; row < 25; ++row) words = words || d.run.row_text(row).find("41-41 41-41") != std::string::npos;
  EXPECT_TRUE(words);
  EXPECT_NE(d.run.row_text(24).find("Press any key to continue"), std::string::npos);
}

}  // namespace

namespace {

TEST(Eprom16Program, Key8OpensTheSwap) {
  Eprom16Run swap;
  swap.run.keys.text("28");
  EXPECT_THROW(swap.run.start(), platform::KeysExhausted);
  EXPECT_EQ(swap.run.row_text(10, 45, 60), " SWAP to buffer ");
  EXPECT_EQ(swap.run.row_text(12, 42, 61), "Are you sure (Y/N) ?");
}

}  // namespace

namespace {

TEST(Eprom16Program, TypeMenuSaysTheTableIsNotSpecified) {
  Eprom16Run e("", -1, kNoMakers);
  e.run.keys.text("T");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(10, 10, 26), "   TYPE SELECT : ");
  EXPECT_EQ(e.run.row_text(11, 1, 26), "Type table not specified !");
}

// The program as shipped, DEVPROG_SIM_CHIP unset: four blank M27C4002 (256K words,
// programmed by CE) take a whole random image and verify it; socket 1 then compares
// equal to the buffer word for word.
TEST(Eprom16Program, TheShippedM27C4002ProgramsAndVerifiesOnFourSockets) {
  for (const char* keys : {"2PY", "2PY\rCY"}) {
    SCOPED_TRACE(keys);
    ProgramRun run("eprom16-40pin");
    gang_eprom_test::on_simulated_parts(run, "", {.seed = 11, .bytes = 0x80000});
    run.keys.text(keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(1, 40, 54), "*TYPE: M27C4002");
    if (std::string(keys) == "2PY") {
      EXPECT_EQ(run.row_text(12, 41, 60), "Program complete !  ");
      for (int s = 0; s < 4; ++s) EXPECT_EQ(run.row_text(14 + s, 47, 62), "Verify OK !     ") << s;
    } else {
      EXPECT_EQ(run.row_text(13, 41, 50), "Compare ok");
    }
    run.expect_latches_idle();
  }
}

TEST(Eprom16Program, Key4OpensTheWordWideEditorPrompt) {
  Eprom16Run e;
  e.run.keys.text("24E 10\r");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  EXPECT_EQ(e.run.row_text(0, 0, 7), "000010  ");
  EXPECT_EQ(e.run.row_text(1, 0, 7), "        ");
}

}  // namespace

namespace {

// The shipped 4-Mbit part (256K words, the size of a 27C4096): a random image programmed
// into four blank parts, the buffer cleared, read back from socket 1 and saved with the
// save screen's proposed range gives the image again, byte for byte.
TEST(Eprom16Program, AWholeImageRoundTripsThroughThePartAndTheSaveScreen) {
  ProgramRun run("eprom16-40pin");
  frame_test::InDirectory here(run.dir.path());
  gang_eprom_test::on_simulated_parts(run, "", {});
  std::string image(0x80000, '\0');
  std::mt19937 random(23);
  for (char& b : image) b = char(random() & 0xFF);
  int loads = 0;
  run.before_run = [&image, &loads](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [&image, &loads](shell::Program& q) {
      console::Buffer& b = q.buffers().main;
      for (std::uint32_t a = 0; a < image.size(); ++a) b.WriteToBuffer(loads == 0 ? std::uint8_t(image[a]) : 0x00, a);
      ++loads;
    });
  };
  run.keys.text("2PY\r2RY\r3image.bin\r\r\r");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(13, 41, 66), "Start byte address[00000]:");
  EXPECT_NE(run.row_text(14, 41, 79).find("ss[7FFFF]:"), std::string::npos) << "the end proposed, under Saving now...";
  const std::optional<std::string> saved = run.dir.read("image.bin");
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->size(), image.size());
  EXPECT_TRUE(*saved == image);
}

}  // namespace
