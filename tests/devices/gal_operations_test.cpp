// The V8 gang operations through the simulator: program, verify, read and blank check
// with fuse maps jedutil wrote, and the failures of single sockets.

#include <gtest/gtest.h>

#include "gal_rig.hpp"

namespace {

using gal_test::GalRig;
using gal_test::random_fuses;

// Runs whole gang operations on simulated parts and checks the return value, the socket lines on
// the screen and the parts themselves. A fuse map is loaded into image 0 of the buffer, extrow_get
// brings it to the work buffer for programming, and a verify compares the parts with the buffer. A
// read fills one image per socket in the work buffer, and extrow_put carries image 0 back.
// Operations return 0 when they went through, 2 when the run stopped or no socket passed, and 3 on
// a failed compare or blank check. Socket s, counted from 0, is TEXTOOL s + 1 and has its text 17
// columns further left for each step.
constexpr int k16Fuses = 2194, k20Fuses = 2706;

// Every fuse of a GAL16V8 map 1 but one.
std::vector<bool> ones_but(int fuse) {
  // A blank part reads 1 everywhere, so the single 0 is the one place where an unprogrammed part
  // and this map differ.
  std::vector<bool> fuses(k16Fuses, true);
  fuses[std::size_t(fuse)] = false;
  return fuses;
}

TEST(GalOperations, ProgramVerifyReadBackAndBlankCheckOnFourSockets) {
  struct Case {
    const char* deliverable;
    const char* chips;
    int fuses;
  } cases[] = {{"gal16v8-pld", "gal16v8:a,a,a,a", k16Fuses}, {"gal20v8-pld", "gal20v8:a,a,a,a", k20Fuses}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deliverable);
    GalRig rig(c.deliverable, c.chips);
    EXPECT_EQ(rig.blank(14), 0) << "new parts are blank";

    const std::vector<bool> fuses = random_fuses(std::size_t(c.fuses), 7);
    rig.load(fuses);
    // Compares the loaded image with the source fuses first, so that a fault in the conversion or
    // the loader is not taken for a programming fault.
    ASSERT_EQ(rig.image(rig.buffer, 0), GalRig::chars(fuses));

    EXPECT_EQ(rig.program(14), 0);
    for (int s = 0; s < 4; ++s) {
      EXPECT_EQ(rig.row_text(13, 66 - 17 * s, 71 - 17 * s), "Algo=2") << s;
      EXPECT_EQ(rig.result_at(14, s), " OK ") << s;
    }
    EXPECT_EQ(rig.verify(15), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.result_at(15, s), " OK ") << s;

    // A read brings TEXTOOL 1's fuse map into image 0 of the buffer.
    const std::string loaded = rig.image(rig.buffer, 0);
    // Wipes the buffer so that the map found there after the read can only have come from the
    // part.
    rig.buffer.fill('0');
    EXPECT_EQ(rig.read(), 0);
    EXPECT_EQ(rig.image(rig.buffer, 0), loaded);
    // The other sockets stay in the work buffer, image s starting at s times the fuse count: for
    // the 16V8, image 3 starts at 3 x 2194 = 6582.
    for (int s = 1; s < 4; ++s) EXPECT_EQ(rig.image(rig.work, s), loaded) << "socket " << s;

    EXPECT_EQ(rig.blank(16), 3) << "programmed parts are not blank";
  }
}

TEST(GalOperations, EveryPulseIsTheOneTheAlgorithmCodeAsksFor) {
  for (int algo : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(algo);
    const std::string a = "a+algo=" + std::to_string(algo);
    GalRig rig("gal16v8-pld", "gal16v8:" + a + "," + a + "," + a + "," + a);
    rig.load(random_fuses(k16Fuses, unsigned(algo)));
    EXPECT_EQ(rig.program(), 0);
    EXPECT_EQ(rig.verify(15), 0);
    // The code changes the voltage and length of the pulses but not their number, so each
    // algorithm must give the same 35.
    EXPECT_EQ(rig.chip(0)->pulses(), 1 + 32 + 2) << "erase, 32 rows, UES, architecture";
  }
}

TEST(GalOperations, AStuckFuseFailsItsSocketAloneWithTheBoxNamingIt) {
  // JEDEC fuse p x 32 + l lies in row l, bit p: product term 5, input line 3.
  GalRig rig("gal16v8-pld", "gal16v8:a,a+stuck=3.5,a,a");
  // 5 x 32 + 3 = 163 is the only fuse to be blown, and it is the cell that is stuck in TEXTOOL 2.
  rig.load(ones_but(5 * 32 + 3));
  // Programming still returns 0; the stuck fuse comes to light in the verify that follows.
  EXPECT_EQ(rig.program(14), 0);
  EXPECT_EQ(rig.verify(15), 3);
  EXPECT_EQ(rig.result_at(15, 0), " OK ");
  EXPECT_EQ(rig.result_at(15, 2), " OK ");
  EXPECT_EQ(rig.result_at(15, 3), " OK ");
  // TEXTOOL 2's box at column 45, rows 15 to 17.
  EXPECT_EQ(rig.row_text(15, 45, 54), " Error at:");
  EXPECT_EQ(rig.row_text(16, 45, 60), " Product term:05");
  EXPECT_EQ(rig.row_text(17, 45, 60), " Input   line:03");
  EXPECT_EQ(rig.attribute(15, 45), 0x4F);
  EXPECT_EQ(rig.attribute(17, 61), 0x4F);
  EXPECT_EQ(rig.module->driver().sockstat[1], gal16v8::kFailedCompare);
}

TEST(GalOperations, ErrorBoxesOfTheSpecialFusesAndTheirShorterGal20v8Forms) {
  struct Case {
    const char* deliverable;
    const char* chips;
    int fuse;  // the one fuse that differs
    int column;
    std::vector<std::string> lines;
    // Offset of the box's last column from its first, 62: a width of 16 fills columns 62 to 78,
    // which is 17 columns.
    int width;
  };
  const Case cases[] = {
      {"gal16v8-pld", "gal16v8:a", 2055, 64, {" Error at:", "XOR fuse of", "MACRO CELL NO.8"}, 16},
      {"gal16v8-pld", "gal16v8:a", 2056 + 9, 64, {" Error at: ", "UES fuse of ", " BIT NO.9 "}, 13},
      {"gal16v8-pld", "gal16v8:a", 2120, 64, {" Error at:", "AC1 fuse of", "MACRO CELL NO.1"}, 16},
      {"gal16v8-pld", "gal16v8:a", 2128, 64, {" Error at: ", "PTD fuse of ", " BIT NO.0 "}, 13},
      {"gal16v8-pld", "gal16v8:a", 2192, 64, {" Error at:  ", " SYN fuse   "}, 13},
      {"gal16v8-pld", "gal16v8:a", 2193, 62, {"  Error at:", "  AC0 fuse "}, 11},
      {"gal20v8-pld", "gal20v8:a", 2568 + 4, 64, {"Error at:", "UES fuse of", " BIT NO.4"}, 12},
      {"gal20v8-pld", "gal20v8:a", 2640 + 63, 64, {" Error at:", "PTD fuse of", "BIT NO.63"}, 12},
      {"gal20v8-pld", "gal20v8:a", 2704, 64, {" Error at:", " SYN fuse"}, 11},
      {"gal20v8-pld", "gal20v8:a", 2705, 62, {" Error at:", " AC0 fuse"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " fuse " + std::to_string(c.fuse));
    GalRig rig(c.deliverable, c.chips);
    // A blank part against a map of ones but one fuse.
    rig.buffer.fill('1');
    rig.buffer.WriteToBuffer('0', std::uint32_t(c.fuse));
    EXPECT_EQ(rig.verify(16), 3);
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(rig.row_text(16 + int(i), c.column, c.column + int(c.lines[i].size()) - 1), c.lines[i]);
    EXPECT_EQ(rig.attribute(16, 62 + c.width), 0x4F);
    // The next column, and below it the row after the last text line, must keep their own colour,
    // so a box drawn too large fails as well.
    EXPECT_NE(rig.attribute(16, 63 + c.width), 0x4F);
    EXPECT_NE(rig.attribute(16 + int(c.lines.size()), 62), 0x4F);
  }
}

TEST(GalOperations, MixedAlgorithmCodesStopBeforeAnythingIsProgrammed) {
  GalRig rig("gal16v8-pld", "gal16v8:a,a+algo=3,a,a");
  rig.load(random_fuses(k16Fuses, 3));
  // The plain "a" part shows code 2, as the first test sees on the screen, so code 3 in TEXTOOL 2
  // disagrees with the rest. One set of pulses serves the whole gang, hence the stop.
  EXPECT_EQ(rig.program(), 2);
  EXPECT_EQ(rig.row_text(22, 1, 37), "Algorithm different ! Can't continue.");
  EXPECT_EQ(rig.attribute(22, 1), 0x4F);
  EXPECT_EQ(rig.chip(0)->pulses(), 0);
  EXPECT_EQ(rig.result_at(14, 0), "    ");
  for (std::uint8_t code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(rig.programmer.latch(code), 0xFF) << "idle";
  EXPECT_EQ(rig.programmer.latch(0xE5), 0);
}

TEST(GalOperations, SignatureRefusalsAndStops) {
  struct Case {
    const char* chips;
    int maker, type;
    const char* row22;                // "" when the run goes on
    std::vector<int> device_errors;   // sockets refused
  } cases[] = {
      {"gal16v8:a+algo=6,a+algo=6", 0, 1, "Algorithm error !", {2, 3}},
      {"gal16v8:first,a", 2, 0, "Device code different ! Can't continue.", {2, 3}},
      // A refused socket that holds a part shares the programming lines: the run stops.
      {"gal16v8:a,a,a,a", 0, 0, "Device error in TEXTOOL 1 ! Can't continue.", {0, 1, 2, 3}},  // type 0 wants 00h
      {"gal16v8:first,first+id=1A,first,first", 1, 0, "Device error in TEXTOOL 2 ! Can't continue.", {1}},
      {"gal16v8:a,-,-,a+id=00", 0, 1, "Device error in TEXTOOL 4 ! Can't continue.", {1, 2, 3}},
      {"gal16v8:a+id=77,a+id=55,a,a", 3, 0, "", {}},              // VLSI takes any code
      {"gal16v8:a,-,a+id=77,-", 3, 0, "", {1, 3}},                // but not an empty socket
      // Class 7 values beyond the tables: pulse index 14, and Vpp index 31.
      {"gal16v8:a+algo=5,a+algo=5+sig=000501000000E103,a+algo=5+sig=00050100006CC007", 0, 1,
       "Device error in TEXTOOL 2 ! Can't continue.", {1, 2, 3}},
      // Class 7 parts whose signatures ask for different values.
      {"gal16v8:a+algo=5,a+algo=5+sig=00051A0064410200", 0, 1, "Algorithm different ! Can't continue.", {2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chips);
    GalRig rig("gal16v8-pld", c.chips, c.maker, c.type);
    const int result = rig.program();
    EXPECT_EQ(rig.row_text(22, 1, 1 + int(std::string(c.row22).size()) - 1), c.row22);
    for (int s = 0; s < 4; ++s) {
      // Compared for equality with the screen, so a socket refused without being listed fails the
      // test just like a listed one that was accepted.
      const bool refused = std::find(c.device_errors.begin(), c.device_errors.end(), s) != c.device_errors.end();
      EXPECT_EQ(rig.row_text(13, 64 - 17 * s, 75 - 17 * s) == "Device error", refused) << s;
    }
    const bool all_refused = c.device_errors.size() == 4;
    EXPECT_EQ(result, std::string(c.row22).empty() && !all_refused ? 0 : 2);
    if (result == 2) {
      for (int s = 0; s < 4; ++s) {
        // An empty socket has no chip to ask for its pulses.
        if (rig.chip(s)) {
          EXPECT_EQ(rig.chip(s)->pulses(), 0) << "stopped before any pulse";
        }
      }
      // Takes the highest DAC value of the whole run from the trace, so a voltage raised and then
      // lowered again would still be noticed.
      EXPECT_LE(rig.max_vop(), 120 + 6) << "and before any programming voltage";
    }
  }
}

TEST(GalOperations, AbsentSocketIsReportedAndTheOthersProgram) {
  GalRig rig("gal16v8-pld", "gal16v8:-,-,a,-");
  const std::vector<bool> fuses = random_fuses(k16Fuses, 11);
  rig.load(fuses);
  // Three refused sockets do not spoil the result, because they are empty and one part went
  // through. A refused socket with a part in it would have stopped the run.
  EXPECT_EQ(rig.program(14), 0);
  for (int s : {0, 1, 3}) {
    EXPECT_EQ(rig.row_text(13, 64 - 17 * s, 75 - 17 * s), "Device error") << s;
    EXPECT_EQ(rig.attribute(13, 64 - 17 * s), 0x4F);
    EXPECT_EQ(rig.result_at(14, s), "    ") << s;
  }
  EXPECT_EQ(rig.result_at(14, 2), " OK ");
  EXPECT_EQ(rig.verify(15), 0);
  EXPECT_EQ(rig.result_at(15, 2), " OK ");
  EXPECT_EQ(rig.result_at(15, 0), "    ") << "a refused socket is not compared";
}

TEST(GalOperations, SecuredPartFailsVerifyAtTheFirstArrayFuseAndSecurityChecksTheArray) {
  GalRig rig("gal16v8-pld", "gal16v8:a,a");
  rig.load(ones_but(2 * 32 + 7));
  EXPECT_EQ(rig.program(14), 0);
  EXPECT_EQ(rig.secure(15), 0);
  EXPECT_EQ(rig.result_at(15, 0), " OK ");
  EXPECT_EQ(rig.result_at(15, 1), " OK ");
  EXPECT_TRUE(rig.chip(0)->secured());
  EXPECT_EQ(rig.verify(16), 3);
  EXPECT_EQ(rig.row_text(17, 62, 77), " Product term:02");
  EXPECT_EQ(rig.row_text(18, 62, 77), " Input   line:07");
  EXPECT_EQ(rig.row_text(17, 45, 60), " Product term:02");

  // The erase clears the security cell: every fuse reads 1 again.
  EXPECT_EQ(rig.erase(19), 0);
  EXPECT_EQ(rig.result_at(19, 0), " OK ");
  EXPECT_FALSE(rig.chip(0)->secured());
  // Passes only if the erase restored fuse 71 and also lifted the security that hid it.
  EXPECT_EQ(rig.blank(20), 0);
}

TEST(GalOperations, APartThatNeedsALongerEraseFailsTheEraseUnderItsSocketAlone) {
  sim::chips::GangParts parts;
  parts[0] = sim::chips::gal_part(sim::chips::GalFamily::V16, sim::chips::GalGeneration::A);
  parts[1] = parts[0];
  // Twice the 100 ms the algorithm gives, so this part's erase is cut short while its neighbour,
  // otherwise identical, gets enough.
  parts[1]->erase_ms = 200;
  GalRig rig("gal16v8-pld", std::make_unique<sim::chips::GalGang>(sim::chips::gal16v8_gang_wiring(), parts));
  // With all fuses blown, the erase has every cell to restore.
  rig.load(std::vector<bool>(k16Fuses, false));
  EXPECT_EQ(rig.program(14), 0);
  EXPECT_EQ(rig.erase(15), 0) << "one socket passed";
  EXPECT_EQ(rig.result_at(15, 0), " OK ");
  EXPECT_EQ(rig.attribute(15, 67), 0x3F);
  EXPECT_EQ(rig.row_text(15, 48, 55), "failed !");
  EXPECT_EQ(rig.attribute(15, 48), 0x4F);
  // The simulator records the short pulse as a breach. Taking the list here lets the test check
  // that the first entry names the slow part.
  const std::vector<sim::Breach> breaches = rig.take_breaches();
  ASSERT_FALSE(breaches.empty());
  EXPECT_EQ(breaches[0].rule, sim::Rule::PulseTooShort);
  EXPECT_EQ(breaches[0].part, "TEXTOOL 2");

  parts[0]->erase_ms = 200;
  GalRig both("gal16v8-pld", std::make_unique<sim::chips::GalGang>(sim::chips::gal16v8_gang_wiring(), parts));
  both.load(std::vector<bool>(k16Fuses, false));
  both.program(14);
  EXPECT_EQ(both.erase(15), 2) << "no socket passed";
  // The same breaches are expected from both parts here and are taken without being looked at.
  both.take_breaches();
}

TEST(GalOperations, ReadChecksOnlyTextool1ButReadsEverySocket) {
  // TEXTOOL 2 shows the first-generation code: programming refuses the gang.
  GalRig rig("gal16v8-pld", "gal16v8:a,a+id=00,a,a", 0, 1);
  const std::vector<bool> fuses = random_fuses(k16Fuses, 5);
  rig.load(fuses);
  EXPECT_EQ(rig.program(14), 2);
  EXPECT_EQ(rig.row_text(13, 47, 58), "Device error");
  // Clears the message left by the refused programming, so that anything in this row afterwards
  // was written by the read.
  rig.console.clscrn(13, 0, 13, 79);
  EXPECT_EQ(rig.read(), 0);
  EXPECT_EQ(rig.row_text(13, 66, 71), "Algo=2");
  EXPECT_EQ(rig.row_text(13, 47, 58), std::string(12, ' ')) << "TEXTOOL 2 is not checked";
  // The refusal came before any pulse, so the part is still blank. Ones in image 1 show it was
  // really read, as the work buffer started out with '0'.
  EXPECT_EQ(rig.image(rig.work, 1), std::string(std::size_t(rig.fusecount()), '1')) << "but it is read, blank";
}

TEST(GalOperations, DisplayReadWritesNoSocketLines) {
  GalRig rig("gal16v8-pld", "gal16v8:a,-");
  rig.module->extrow_get();
  // kDisplayRead.row stands in for a real screen row and keeps the socket lines from being drawn,
  // even the algorithm line that an ordinary read puts in row 13.
  EXPECT_EQ(rig.run(device::Op::Read, gal16v8::kDisplayRead.row), 0);
  EXPECT_EQ(rig.row_text(13, 0, 79), std::string(80, ' '));
  GalRig empty("gal16v8-pld", "gal16v8:-");
  // The empty socket still makes the read return 2, so the caller learns of the failure from the
  // value alone.
  EXPECT_EQ(empty.run(device::Op::Read, gal16v8::kDisplayRead.row), 2);
  EXPECT_EQ(empty.row_text(13, 0, 79), std::string(80, ' '));
}

}  // namespace
