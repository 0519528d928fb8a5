// hc705c-mcu whole on simulated C-family parts: auto with its security step and the
// guard on the next run, a failed read that keeps the buffer, a cell that will not
// program, the 68HC805C4 erase and the menu line of each type group.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/hc705c.hpp"

namespace {

struct CRun : frame_test::PartRun<sim::chips::Hc705cPart> {
  explicit CRun(const std::string& chip = "mc68hc705c8", int byte = 0x5A)
      : PartRun("hc705c-mcu", sim::chips::make_hc705c_part(chip), byte, 0) {
    EXPECT_TRUE(part) << chip;
  }
};

TEST(Hc705cProgram, AutoSecuresAC8AndTheNextRunIsRefused) {
  CRun m;
  m.run_keys("2AYY");
  EXPECT_EQ(m.at(14, 41, 27), "SEC bit maybe set already !") << "the second run";
  EXPECT_TRUE(m.part->secured());
  for (std::uint16_t a = 0x0100; a < 0x1000; ++a) ASSERT_EQ(m.part->memory(a), 0x5A) << a;
  EXPECT_EQ(m.part->memory(0x1000), 0x00);
  m.expect_unpowered();

  CRun once;
  once.run_keys("2AY");
  EXPECT_EQ(once.at(14, 41, 16), "Blank check ok !");
  EXPECT_EQ(once.at(16, 41, 23), "Program and verify ok !");
  EXPECT_EQ(once.at(18, 41, 11), "Security ok");
  EXPECT_EQ(once.at(7, 72, 5), "01FFF") << "the last stream address";
  EXPECT_TRUE(once.run.programmer.led_on());
}

// Key 2 here fills 0100h-0FFFh, the EPROM of every type.
void load_eprom_rows(CRun& m) {
  m.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t a = 0x0100; a < 0x1000; ++a) q.buffers().main.WriteToBuffer(0x5A, a);
    });
  };
}

TEST(Hc705cProgram, CompareAfterProgramAndWithOneByteChanged) {
  CRun m("mc68hc705c9");
  load_eprom_rows(m);
  m.run_keys("T1\r2PY\rCY");
  EXPECT_EQ(m.at(14, 41, 10), "Compare ok");

  CRun changed("mc68hc705c9");
  load_eprom_rows(changed);
  for (std::uint16_t a = 0x0100; a < 0x1000; ++a) changed.part->preset(a, a == 0x0123 ? 0x12 : 0x5A);
  changed.run_keys("T1\r2CY");
  EXPECT_EQ(changed.at(0, 0, 34), "Error at :  Buff:data - (Dev:data)");
  EXPECT_EQ(changed.at(3, 0, 26), "0123:5A - (0123:12) ,     ") << "the only difference";
}

// A type choice presets an unmodified buffer with the type's blank byte, and asks before
// it fills one that holds the user's bytes; the target zone's checksum follows.
TEST(Hc705cProgram, ATypeChoiceAsksBeforeItFillsAModifiedBuffer) {
  CRun fresh;
  fresh.run_keys("T1\r");
  const std::uint8_t blank = std::uint8_t(fresh.run.program->buffers().main.ReadBuffer(0x0100));
  ASSERT_NE(blank, 0x5A);
  EXPECT_EQ(fresh.at(5, 50, 17), "Check  Sum : C000") << "the 16 KB zone filled";
  struct FillCase {
    const char* keys;
    std::uint8_t kept;
    const char* sum;  // the target zone's checksum
  };
  for (const FillCase c : {FillCase{"2T1N\r", 0x5A, "4600"}, FillCase{"2T1Y\r", blank, "C000"}}) {
    SCOPED_TRACE(c.keys);
    CRun m;
    load_eprom_rows(m);
    m.run_keys(c.keys);
    EXPECT_EQ(m.run.program->buffers().main.ReadBuffer(0x0100), c.kept);
    EXPECT_EQ(m.at(19, 41, 36), std::string(36, ' ')) << "the question is gone";
    EXPECT_EQ(m.at(5, 50, 17), std::string("Check  Sum : ") + c.sum);
  }
}

TEST(Hc705cProgram, AFailedReadKeepsTheBuffer) {
  CRun m("mc68hc705c9+notxrdy");
  m.run_keys("T1\r2RY");
  EXPECT_EQ(m.at(14, 41, 16), "Transmit error !");
  EXPECT_EQ(m.run.program->buffers().main.ReadBuffer(0x0100), 0x5A);
  m.expect_unpowered();
}

struct Failure {
  const char* chip;
  const char* keys;
  const char* text;
};

TEST(Hc705cProgram, FailuresAreToldAndLeaveThePartUnpowered) {
  for (const Failure f : {Failure{"mc68hc705c9+stuck=0x0234.1", "T1\r2PY", "Program error at 0234 !"},
                          Failure{"mc68hc705c9+nosync", "T1\r2VY", "Verify error ! at 0020"},
                          Failure{"mc68hc705c8+secured", "2SY", "SEC bit maybe set already !"},
                          Failure{"mc68hc705c4a+nosync", "T5\rSY", "Security error !"}}) {
    SCOPED_TRACE(f.chip);
    CRun m(f.chip, 0x00);
    m.run_keys(f.keys);
    EXPECT_EQ(m.at(14, 41, int(std::string(f.text).size())), f.text);
    EXPECT_FALSE(m.run.programmer.led_on());
    m.expect_unpowered();
  }
}

TEST(Hc705cProgram, EraseOf805c4) {
  CRun m("mc68hc805c4");
  for (std::uint16_t a : {0x0020, 0x0400, 0x10FF}) m.part->preset(a, 0x00);
  m.run_keys("T3\rEY");
  EXPECT_EQ(m.at(14, 41, 10), "Erase ok !");
  EXPECT_EQ(m.part->memory(0x0400), 0xFF);
}

// The auto line says what the type's auto sequence runs; S and E by type.
TEST(Hc705cProgram, MenuLinesByType) {
  struct Line {
    const char* keys;
    const char* auto_line;
    const char* extra;
  };
  for (const Line l : {Line{"", "P. Program       A. Auto(B&P&S)", "S. Secure"},
                       Line{"T1\r", "P. Program       A. Auto(B&P)  ", "         "},
                       Line{"T3\r", "P. Program       A. Auto(E&P)  ", "E. Erase "},
                       Line{"T6\r", "P. Program       A. Auto(B&P)  ", "S. Secure"}}) {
    SCOPED_TRACE(l.keys);
    CRun m;
    m.run_keys(l.keys);
    EXPECT_EQ(m.at(15, 0, 31), l.auto_line);
    EXPECT_EQ(m.at(18, 0, 9), l.extra);
  }
}

}  // namespace
