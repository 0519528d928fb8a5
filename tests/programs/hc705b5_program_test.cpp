// hc705b5-mcu whole on simulated B5-family parts: the main screen, program with its load
// step, read, a part that never answers, a loader-memory fault and a cell that will not
// program; the option-register menu, the combined EPROM, EEPROM and OPTR sequence, the
// compare and the device listing.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/hc705b.hpp"

namespace {

struct B5Run : frame_test::PartRun<sim::chips::Hc705bPart> {
  explicit B5Run(const std::string& chip = "mc68hc705b5", int byte = 0x5A)
      : PartRun("hc705b5-mcu", sim::chips::make_hc705b_part(chip), byte, 0) {
    EXPECT_TRUE(part) << chip;
  }
};

TEST(Hc705b5Program, TheMainScreenShowsTheType) {
  B5Run m;
  m.run_keys("");
  EXPECT_EQ(m.at(0, 40, 17), "* Mfr. : MOTOROLA");
  EXPECT_EQ(m.at(1, 40, 20), "* TYPE : MC68HC705B5");
  EXPECT_EQ(m.at(0, 62, 13), "* VPP : 15.5V");
  EXPECT_EQ(m.at(2, 40, 17), "* BLANK BYTE : 00");
  EXPECT_EQ(m.at(2, 62, 12), "* VCC : 5.0V");
}

TEST(Hc705b5Program, ProgramsThroughTheLoaderMemoryAndReadsBack) {
  B5Run m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 19), "Loading data now...");
  EXPECT_EQ(m.at(14, 41, 14), "Load data ok !");
  EXPECT_EQ(m.at(15, 41, 30), "Programming & Verifying now...");
  EXPECT_EQ(m.at(16, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(7, 72, 5), "01FFF") << "the last stream address";
  for (std::uint16_t a = 0x0800; a < 0x1000; ++a) ASSERT_EQ(m.part->memory(a), 0x5A) << a;
  EXPECT_EQ(m.part->memory(0x1000), 0x00);
  m.expect_unpowered();
}

TEST(Hc705b5Program, ReadFillsTheBufferAndMasksTheHoles) {
  B5Run m;
  for (std::uint16_t a = 0x0800; a < 0x0810; ++a) m.part->preset(a, std::uint8_t(a));
  m.run_keys("RY");
  EXPECT_EQ(m.at(16, 41, 9), "Read ok !");
  const console::Buffer& b = m.run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(0x0805), 0x05);
  EXPECT_EQ(b.ReadBuffer(0x0060), 0x00) << "RAM masked";
  m.expect_unpowered();
}

struct Failure {
  const char* chip;
  int row;
  const char* text;
};

TEST(Hc705b5Program, FailuresAreToldAndLeaveThePartUnpowered) {
  for (const Failure f : {Failure{"mc68hc705b5+nosync", 16, "Program error !"},
                          Failure{"mc68hc705b5+sramfault=5", 14, "Load data error ! at 0005"},
                          Failure{"mc68hc705b5+stuck=0x0805.3", 16, "Program error at 0805 !"}}) {
    SCOPED_TRACE(f.chip);
    B5Run m(f.chip, 0xFF);
    m.run_keys("2PY");
    EXPECT_EQ(m.at(f.row, 41, int(std::string(f.text).size())), f.text);
    EXPECT_FALSE(m.run.programmer.led_on());
    m.expect_unpowered();
  }
}

// G: an edit keeps the low byte of what was typed; program and read the option register
// on both loader paths, each with its " OK !" below the step; the read's value goes to
// the box and the image byte back to the erased value.
TEST(Hc705b5Program, TheOptionMenuEditsProgramsAndReadsOptr) {
  struct OptrCase {
    const char* chip;
    const char* keys;  // from the main menu
    std::uint8_t value, erased;
    const char* shown;
  };
  for (const OptrCase c : {OptrCase{"mc68hc705b5", "G15A\r23", 0x5A, 0x00, "5A"},
                           OptrCase{"mc68hc705b16", "T3\rG1A5\r23", 0xA5, 0xFF, "A5"},
                           OptrCase{"mc68hc705x32", "T5\rG11A5\r23", 0xA5, 0xFF, "A5"}}) {
    SCOPED_TRACE(c.keys);
    B5Run m(c.chip);
    m.run_keys(c.keys);
    EXPECT_EQ(m.part->memory(0x0100), c.value);
    EXPECT_EQ(m.at(20, 41, 14), "Reading now...");
    EXPECT_EQ(m.at(21, 41, 5), " OK !");
    EXPECT_EQ(m.at(14, 75, 2), c.shown);
    EXPECT_EQ(m.run.program->buffers().second.ReadBuffer(0x0100), c.erased);
    m.expect_unpowered();
  }
}

TEST(Hc705b5Program, AnOptrThatIsNotErasedFailsItsBlankCheck) {
  B5Run erased("mc68hc805b6");
  erased.run_keys("T1\rG4");
  EXPECT_EQ(erased.at(21, 41, 5), " OK !");
  EXPECT_EQ(erased.at(14, 75, 2), "FF") << "the working value of type 1 starts erased";

  B5Run m("mc68hc805b6");
  m.part->preset(0x0100, 0xFE);
  m.run_keys("T1\rG4");
  EXPECT_EQ(m.at(21, 41, 9), " Error ! ");
  m.expect_unpowered();
}

// Key 2 here fills first..last - 1 with 5Ah.
void load_rows(B5Run& m, std::uint32_t first, std::uint32_t last) {
  m.run.before_run = [first, last](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [first, last](shell::Program& q) {
      for (std::uint32_t a = first; a < last; ++a) q.buffers().main.WriteToBuffer(0x5A, a);
    });
  };
}

// The B16's EEPROM row and EPROM rows.
void load_b16_rows(B5Run& m) { load_rows(m, 0x0100, 0x3000); }

TEST(Hc705b5Program, OProgramsEpromEepromAndOptrInOneSequence) {
  B5Run m("mc68hc705b16");
  load_b16_rows(m);
  m.run_keys("T2\r2OY");
  for (const int row : {12, 14, 16, 18, 20, 22}) EXPECT_EQ(m.at(row, 1, 5), " OK !") << row;
  EXPECT_EQ(m.at(21, 1, 35), "Programming & Verifying OPTR now...");
  EXPECT_EQ(m.part->memory(0x0300), 0x5A);
  EXPECT_EQ(m.part->memory(0x2FFF), 0x5A);
  EXPECT_EQ(m.part->memory(0x0101), 0x5A) << "the EEPROM row from the buffer";
  EXPECT_EQ(m.part->memory(0x01FF), 0x5A);
  EXPECT_EQ(m.part->memory(0x0100), 0xFF) << "OPTR gets FFh, never the buffer byte";
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();

  B5Run left("mc68hc705b16");
  left.run_keys("T2\rOY\x1b");
  EXPECT_EQ(left.at(1, 40, 33), "* TYPE : MC68HC705B16/X16 (EPROM)") << "the type is put back on leaving";
  EXPECT_EQ(left.at(17, 0, 33), "O. Program EPROM + EEPROM + OPTR ");
}

// Key 2 here fills the B16's EEPROM row and its EPROM from 0300h to 2FFFh with 5Ah.
void load_b16_row_and_eprom(B5Run& m) {
  m.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t a = 0x0100; a < 0x3000; ++a)
        if (a < 0x0200 || a >= 0x0300) q.buffers().main.WriteToBuffer(0x5A, a);
    });
  };
}

// Type 2 writes 00h into the EEPROM row whatever the buffer holds there and checks each
// byte by what the part then holds; verify leaves the row out and a read brings it back
// as 00h.
TEST(Hc705b5Program, TypeTwoProgramsItsEepromRowWithZeros) {
  B5Run m("mc68hc705b16");
  load_b16_row_and_eprom(m);
  m.run_keys("T2\r2PY\rVY");
  EXPECT_EQ(m.at(16, 41, 11), "Verify ok !");
  for (std::uint16_t a = 0x0100; a <= 0x01FF; ++a) ASSERT_EQ(m.part->memory(a), 0x00) << a;
  EXPECT_EQ(m.part->memory(0x0300), 0x5A);

  B5Run read("mc68hc705b16");
  load_b16_row_and_eprom(read);
  read.run_keys("T2\r2PY\rRY");
  EXPECT_EQ(read.at(16, 41, 9), "Read ok !");
  const console::Buffer& b = read.run.program->buffers().main;
  for (std::uint32_t a = 0x0100; a <= 0x01FF; ++a) ASSERT_EQ(b.ReadBuffer(a), 0x00) << a;
  EXPECT_EQ(b.ReadBuffer(0x0300), 0x5A);

  B5Run stuck("mc68hc705b16+stuck=0x0150.3");
  load_b16_row_and_eprom(stuck);
  stuck.run_keys("T2\r2PY");
  EXPECT_EQ(stuck.at(16, 41, 23), "Program error at 0150 !") << "the echo is what the part holds";
  stuck.expect_unpowered();
}

// A blank-check failure in the EPROM is told and the sequence goes on; a cell that will
// not program ends it at the EPROM row.
TEST(Hc705b5Program, TheCombinedSequenceGoesOnOrStopsAsTheEpromAnswers) {
  B5Run dirty("mc68hc705b16");
  load_b16_rows(dirty);
  dirty.part->preset(0x0805, 0x5A);
  dirty.run_keys("T2\r2OY");
  EXPECT_EQ(dirty.at(12, 1, 27), "Blank check error ! at 0805");
  EXPECT_EQ(dirty.at(22, 1, 5), " OK !");

  B5Run stuck("mc68hc705b16+stuck=0x0805.3");
  load_b16_rows(stuck);
  stuck.run_keys("T2\r2OY");
  EXPECT_EQ(stuck.at(14, 1, 23), "Program error at 0805 !");
  EXPECT_EQ(stuck.at(15, 1, 30), std::string(30, ' ')) << "no EEPROM step";
  stuck.expect_unpowered();
}

TEST(Hc705b5Program, CompareListsTheDifferencesAndDisplayListsThePart) {
  // The B5's holes 0200h-07FFh read 00h: the buffer holds the part's EPROM from 0800h.
  B5Run m;
  load_rows(m, 0x0800, 0x1000);
  m.run_keys("2PY\rCY");
  EXPECT_EQ(m.at(14, 41, 12), "Compare ok !");

  B5Run changed;
  load_rows(changed, 0x0800, 0x1000);
  for (std::uint16_t a = 0x0800; a < 0x1000; ++a) changed.part->preset(a, a == 0x0823 ? 0x12 : 0x5A);
  changed.run_keys("2CY");
  EXPECT_EQ(changed.at(0, 0, 34), "Error at :  Buff:data - (Dev:data)");
  EXPECT_EQ(changed.at(3, 0, 19), "0823:5A - (0823:12)") << "the only difference";

  B5Run faulty("mc68hc705b5+sramfault=5");
  faulty.run_keys("CY");
  EXPECT_EQ(faulty.at(14, 41, 25), "Load data error ! at 0005");

  B5Run shown;
  shown.part->preset(0x1FF2, 0x3C);
  shown.run_keys("D");
  EXPECT_EQ(shown.at(23, 0, 13), "1FF0  00 00 3") ;
}

// A type choice fills an unmodified buffer with the type's blank byte at once, and asks
// before it fills one that holds the user's bytes; the target zone's checksum follows.
TEST(Hc705b5Program, ATypeChoiceAsksBeforeItFillsAModifiedBuffer) {
  struct FillCase {
    const char* keys;
    std::uint8_t loaded, beyond;  // bytes 0000h (key 2 filled it) and 1000h after the keys
    const char* sum;              // of the type's buffer zone
  };
  for (const FillCase c : {FillCase{"T1\r", 0xFF, 0xFF, "E000"}, FillCase{"2T1N\r", 0x5A, 0x00, "A000"},
                           FillCase{"2T1Y\r", 0xFF, 0xFF, "E000"}, FillCase{"2T1Y\rT2\r", 0x00, 0x00, "0000"}}) {
    SCOPED_TRACE(c.keys);
    B5Run m;
    m.run_keys(c.keys);
    const console::Buffer& b = m.run.program->buffers().main;
    EXPECT_EQ(b.ReadBuffer(0x0000), c.loaded);
    EXPECT_EQ(b.ReadBuffer(0x1000), c.beyond);
    EXPECT_EQ(m.at(19, 41, 36), std::string(36, ' ')) << "the question is gone";
    EXPECT_EQ(m.at(6, 50, 17), std::string("Check  Sum : ") + c.sum);
  }
}

}  // namespace
