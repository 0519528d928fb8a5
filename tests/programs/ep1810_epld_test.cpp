// ep1810-epld whole on a simulated EP1810: a jedutil file programmed, verified, read and
// saved back; the passes and over-programming of each silicon class; the failure reports.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/ep1810.hpp"

namespace {

namespace keys = platform::keys;

constexpr std::size_t kTotal = 42490;

struct Ep1810Run : epld_test::EpldRun<sim::chips::Ep1810Chip> {
  explicit Ep1810Run(const char* part = nullptr) : EpldRun("ep1810-epld", kTotal, sim::chips::make_ep1810, part) {}
};

TEST(Ep1810Program, TheTargetZoneShowsTheChecksumOfTheLoadedFile) {
  Ep1810Run e("ep1810:blank+class=none");
  epld_test::target_zone_shows_the_files_checksum(e, 7);
}

TEST(Ep1810Program, AJedutilFileIsProgrammedVerifiedReadAndSavedBackEqual) {
  Ep1810Run e("ep1810:blank+class=none");  // TI's first type: the default class
  epld_test::jedutil_round_trip(e, 3);
}

// Default class: one program pass, each of the 5314 words a pulse and its over-pulse.
// (5320 words with the eight miser words of classes 89 and 95.) Class 95: a cell that loses its charge after programming is found by the first verify
// pass and programmed again in the third; the fourth finds the part good.
TEST(Ep1810Program, EachClassRunsItsPasses) {
  const auto ones = [](std::size_t i) { return i == 0 ? '1' : '0'; };
  Ep1810Run single("ep1810:blank+class=none");
  single.fill_with(ones);
  single.until_keys_run_out("PY");
  EXPECT_EQ(single.at(13, 41, 4), "  Ok");
  EXPECT_EQ(single.chip().program_pulses(), 2 * 5314);

  // Fuse 0 is product term 0 of macro cell 0: segment 0, bit 3, row 0, column 128.
  Ep1810Run passes("ep1810:blank+class=95+weak=128.3");
  passes.select('1', '0');
  passes.fill_with(ones);
  passes.until_keys_run_out("PY");
  EXPECT_EQ(passes.at(13, 41, 4), "  Ok");
  EXPECT_EQ(passes.at(15, 41, 4), "  Ok");
  EXPECT_EQ(passes.chip().program_pulses(), 2 * 2 * 5320) << "two program passes of the class-95 map";
  Ep1810Run plain("ep1810:blank+class=95");
  plain.select('1', '0');
  plain.fill_with(ones);
  plain.until_keys_run_out("PY");
  EXPECT_EQ(plain.chip().program_pulses(), 2 * 5320) << "its eight miser words";
}

// The fault of a weak cell is not seen by the one program pass of the default class;
// the verify step of PROGRAM reports it.
TEST(Ep1810Program, AFuseLostAfterItsOverPulseFailsTheProgramScreensVerify) {
  Ep1810Run e("ep1810:blank+class=none+weak=128.3");
  e.fill_with([](std::size_t i) { return i == 0 ? '1' : '0'; });
  e.until_keys_run_out("PY");
  EXPECT_EQ(e.at(13, 41, 4), "  Ok");
  EXPECT_EQ(e.at(15, 41, 11), "  Error at ");
  EXPECT_EQ(e.at(16, 41, 21), "  Product term : 000 ");
  EXPECT_EQ(e.at(17, 41, 21), "  Input   line : 000 ");
}

// Attempts a = 1..24 of one unit each; then 3a units: 72 for a cell that read back at its
// 24th attempt, 75 for one that never did (that pulse takes it, and the word passes).
TEST(Ep1810Program, TheOverPulseIsThreeTimesTheAttempts) {
  for (const auto& [need, longest_ms] : {std::pair{24, 72}, std::pair{25, 75}}) {
    SCOPED_TRACE(need);
    const std::string part = "ep1810:blank+class=none+slow=128.3+need=" + std::to_string(need);
    Ep1810Run e(part.c_str());
    e.fill_with([](std::size_t i) { return i == 0 ? '1' : '0'; });
    e.until_keys_run_out("PY");
    EXPECT_EQ(e.at(15, 41, 4), "  Ok");
    EXPECT_GE(e.chip().longest_pulse_ns(), std::uint64_t(longest_ms) * 1'000'000);
    EXPECT_LT(e.chip().longest_pulse_ns(), std::uint64_t(longest_ms + 1) * 1'000'000);
  }
}

TEST(Ep1810Program, FailureReports) {
  // Architecture fuse 42240, INV of macro cell 1: the older parts' row 10, column D8h, bit 3.
  Ep1810Run arch("ep1810:blank+class=none+stuck=2776.3");
  arch.fill_with([](std::size_t i) { return i == 42240 ? '1' : '0'; });
  arch.until_keys_run_out("PY");
  EXPECT_EQ(arch.at(14, 41, 22), "  Error at INV fuse of");
  EXPECT_EQ(arch.at(15, 41, 18), "  MACRO CELL NO. 1");

  Ep1810Run wrong("ep1810:blank+class=88+id=00");
  wrong.select('1', '1');
  wrong.until_keys_run_out("BY");
  EXPECT_EQ(wrong.at(22, 41, 18), " incorrect Device ");
  EXPECT_EQ(wrong.run.attribute(22, 58), 0x4F);
  EXPECT_EQ(wrong.chip().program_pulses(), 0);
  wrong.run.expect_latches_idle();
}

// The "T" parts' turbo bits are set at the factory: program leaves them, verify and blank
// check want them "1".
TEST(Ep1810Program, TurboLockedPartsKeepTheirTurboBits) {
  Ep1810Run e("ep1810:blank+class=88+turbo");
  e.select('1', '3');
  e.fill_with([](std::size_t) { return '0'; });
  e.until_keys_run_out("BY\x1bPY");
  EXPECT_EQ(e.at(13, 41, 4), "  Ok");
  EXPECT_EQ(e.at(15, 41, 4), "  Ok");
}

TEST(Ep1810Program, TheSavedFileWritesTheArchitectureIn88_88And64Fuses) {
  Ep1810Run e;
  e.run.keys.text("3out.jed\r\rQ");
  e.run.start();
  const std::string file = e.run.dir.read("out.jed").value_or("");
  for (const auto& [line, fuses] : {std::pair{"L42240 ", 88}, std::pair{"L42328 ", 88}, std::pair{"L42416 ", 64},
                                   std::pair{"L42480 ", 8}, std::pair{"L42488 ", 2}}) {
    const std::size_t at = file.find(std::string("\n") + line);
    ASSERT_NE(at, std::string::npos) << line;
    EXPECT_EQ(file.substr(at + 8 + std::size_t(fuses), 1), "*") << line;
    EXPECT_EQ(file.substr(at + 8, std::size_t(fuses)), std::string(std::size_t(fuses), '0')) << line;
  }
  EXPECT_NE(file.find("QF42490*"), std::string::npos);
}

// Both views of a product term are the one map: input 70 is the second view's first.
TEST(Ep1810Program, TheArrayEditorsTwoViewsChangeTheSameFuses) {
  Ep1810Run e;
  e.run.keys.text("41");
  for (int i = 0; i < 70; ++i) e.run.keys.key(keys::Right);
  e.run.keys.text("1").key(keys::Left).key(keys::Left).text("1").key(keys::Esc).text("Q");
  EXPECT_THROW(e.run.start(), platform::KeysExhausted);
  const console::Buffer& b = e.run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(70), '1');
  EXPECT_EQ(b.ReadBuffer(69), '1') << "Left from the second view's first input is the first view's last";
  EXPECT_EQ(b.ReadBuffer(71), '0');
}

// D lists the part: a product term of 88 fuses is 70 of them, then a line of seven blanks
// with the other 18; the architecture region is broken the same way.
TEST(Ep1810Program, TheDeviceDisplayBreaksARowAfter70Fuses) {
  Ep1810Run e("ep1810:blank+class=none");
  e.until_keys_run_out("D");
  std::vector<std::string> rows;
  for (int r = 0; r < 25; ++r) rows.push_back(e.run.row_text(r));
  auto shown = [&](const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.starts_with(text); });
  };
  EXPECT_TRUE(shown("       " + std::string(18, '0') + "* "));
  EXPECT_TRUE(shown("L42240 " + std::string(70, '0') + " "));
  EXPECT_TRUE(shown("L42488 00*"));
  EXPECT_TRUE(shown("Press any key to continue"));

  Ep1810Run wrong("ep1810:blank+class=88+id=00");
  wrong.select('1', '1');
  wrong.until_keys_run_out("D");
  EXPECT_EQ(wrong.at(0, 0, 47), " Device error & can't display device content ! ");
}

}  // namespace
