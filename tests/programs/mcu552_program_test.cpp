// mcu-87c552 whole on its simulated parts: the program screen with its verify, the
// failing address in five digits, the counter, the type's menu lines, the memory
// warning while no buffer is held, the key table's grid editor, the buffer-structure
// menu, the adaptor line after a type change, compare and display in words.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "shell/buffer_allocation.hpp"
#include "sim/chips/mcu/mcu552.hpp"

using platform::keys::Down;
using platform::keys::End;
using platform::keys::Enter;
using platform::keys::Esc;
using platform::keys::Home;
using platform::keys::Left;
using platform::keys::Up;

namespace {

struct Run552 : frame_test::PartRun<sim::chips::Mcu552Chip> {
  explicit Run552(const std::string& chip = "philips87c451", int byte = -1)
      : PartRun("mcu-87c552", sim::chips::make_mcu552_part(chip), byte, 5) {
    EXPECT_TRUE(part) << chip;
  }
};

TEST(Mcu552Program, ProgramsAndVerifiesTheWholePart) {
  Run552 r;
  r.run_keys("2PY");
  EXPECT_EQ(r.at(13, 41, 18), "Programming now...");
  EXPECT_EQ(r.at(14, 41, 10), "Program ok");
  EXPECT_EQ(r.at(15, 41, 16), "Verifying now...");
  EXPECT_EQ(r.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(r.at(5, 72, 5), "00FFF") << "the last address programmed";
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(r.part->view().core->code(a), random() & 0xFF) << a;
  r.expect_unpowered();
}

TEST(Mcu552Program, ACellThatNeverProgramsIsAProgramErrorAtItsAddress) {
  Run552 r("philips87c451:blank+stuck=0x123.3", 0x00);
  r.run_keys("2PY");
  EXPECT_EQ(r.at(14, 41, 24), "Program error ! at 00123");
  EXPECT_EQ(r.at(15, 41, 16), "                ") << "no verify after the failure";
  r.expect_unpowered();
}

TEST(Mcu552Program, TheTypesMenuLinesFollowItsColumns) {
  Run552 r;
  r.run_keys("");
  EXPECT_EQ(r.at(15, 0, 36), "P. Program        A. Auto(B&E&P&V&L)");
  EXPECT_EQ(r.at(18, 0, 19), "L. Program lock bit");
  EXPECT_EQ(r.at(19, 0, 26), "E. Program encryption code");
  EXPECT_EQ(r.at(1, 47, 25), "TARGET ZONE ( BYTE WIDE )");
}

TEST(Mcu552Program, WithOnly16KBEveryKeyButTheStructureQuitAndIoShowsTheMemoryWarning) {
  Run552 r;
  shell::HeapAllocator small(16 * 1024);
  r.run.keys.text("P");
  EXPECT_THROW(r.run.start({}, &small), platform::KeysExhausted);
  std::string screen;
  for (int row = 0; row < 25; ++row) screen += r.run.row_text(row) + "\n";
  EXPECT_NE(screen.find("WARRING !"), std::string::npos) << screen;
  EXPECT_NE(screen.find("PC memory is not enough . "), std::string::npos) << screen;
  EXPECT_EQ(r.part->view().core->pulses(sim::chips::Mcs51Target::Code).counted, 0);
}

// Digits typed over a 32-byte key: 5 at byte 0, Left twice wraps to byte 1Fh's low digit,
// Home goes to the row's first digit, Up moves a row up (wrapping), End to the row's
// last digit.
void edit_the_key(Run552& r) {
  r.run.keys.text("E15").keys({Left, Left}).text("7").key(Home).text("c").key(Up).text("9").key(End).text("e");
  r.run.keys.key(Enter);
}

TEST(Mcu552Program, TheGridEditorStoresEveryRepetitionOnEnterAndNothingOnEscape) {
  Run552 r;
  edit_the_key(r);
  EXPECT_THROW(r.run.start(), platform::KeysExhausted);
  EXPECT_EQ(r.at(15, 8, 51), "     0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F");
  EXPECT_EQ(r.at(16, 8, 6), "00: CF");
  EXPECT_EQ(r.at(17, 8, 6), "10: F9");
  EXPECT_EQ(r.at(17, 57, 2), "FE");
  EXPECT_EQ(r.at(8, 47, 2), "CF") << "the status box redrawn";
  EXPECT_EQ(r.at(9, 77, 2), "FE");

  Run552 programmed;
  edit_the_key(programmed);
  programmed.run.keys.text("2");
  EXPECT_THROW(programmed.run.start(), platform::KeysExhausted);
  EXPECT_EQ(programmed.at(17, 1, 4), "ok !");
  const sim::chips::Mcs51Core& core = *programmed.part->view().core;
  EXPECT_EQ(core.key(0), 0xCF);
  EXPECT_EQ(core.key(16), 0xF9);
  EXPECT_EQ(core.key(31), 0xFE);
  EXPECT_EQ(core.key(1), 0xFF);

  Run552 left;
  left.run.keys.text("E1").keys({Down, Down}).text("12").key(Esc);
  EXPECT_THROW(left.run.start(), platform::KeysExhausted);
  EXPECT_EQ(left.at(16, 12, 2), "12") << "Down wraps from the last row to the first";
  EXPECT_EQ(left.at(8, 47, 2), "FF") << "ESC stores nothing";
}

TEST(Mcu552Program, TheBufferStructureMenuStandsOnItsOwnRows) {
  Run552 r;
  r.run.keys.text("8").key(Down);
  EXPECT_THROW(r.run.start(), platform::KeysExhausted);
  EXPECT_EQ(r.at(13, 52, 12), "0. PC MEMORY");
  EXPECT_EQ(r.at(14, 50, 18), "> 1. C:\\BUFF.TMP <");
  EXPECT_EQ(r.at(17, 52, 14), "4. F:\\BUFF.TMP");
  EXPECT_EQ(r.at(20, 51, 16), "Select number: 1");
  EXPECT_EQ(r.at(21, 42, 26), "Press any key to continue ");
  EXPECT_EQ(r.at(22, 42, 34), "or press <ESC> back to main menu. ");
}

struct RunC164 : Run552 {
  RunC164() : Run552("siemensc164ci8em") {}
  // Key 2 fills the 32 K words with FFFFh but for word 5 (1234h) and word 7FFEh (4241h).
  void run_keys(const std::string& keys) {
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < 0x10000; ++a) b.WriteToBuffer(0xFF, a);
        for (const auto& [word, value] : {std::pair{5u, 0x1234u}, std::pair{0x7FFEu, 0x4241u}}) {
          b.WriteToBuffer(value & 0xFF, 2 * word);
          b.WriteToBuffer(value >> 8, 2 * word + 1);
        }
      });
    };
    Run552::run_keys("M4\rT4\r" + keys);
  }
  std::optional<std::string> row_starting(const std::string& text) const {
    for (int row = 0; row < 25; ++row)
      if (run.row_text(row).rfind(text, 0) == 0) return run.row_text(row);
    return std::nullopt;
  }
};

// Row 2 is written again after each type, the name padded up to the version's column 25.
TEST(Mcu552Program, TheAdaptorLineFollowsTheType) {
  RunC164 r;
  r.run_keys("");
  EXPECT_EQ(r.at(2, 0, 25), "ADAPTOR: PQFP80-164      ");
  Run552 shorter;
  shorter.run_keys("T3\rT0\r");
  EXPECT_EQ(shorter.at(2, 0, 25), "ADAPTOR: PLCC68-451      ") << "nothing left of PLCC558/560/598";
}

TEST(Mcu552Program, AWordTypeComparesWordAgainstWord) {
  RunC164 r;
  r.run_keys("2CY");
  EXPECT_EQ(r.at(3, 0, 52), "00005:FFFF-(00005:1234) , 07FFE:FFFF-(07FFE:4241) , ");
  EXPECT_NE(r.row_starting("Press any key to back to main menu"), std::nullopt);
}

TEST(Mcu552Program, AWordTypeIsDisplayedInWordsByWordAddress) {
  RunC164 r;
  r.run_keys("2PY\rD");
  const auto last = r.row_starting("07FF8");
  ASSERT_TRUE(last) << "8 words a line up to the zone's last word";
  EXPECT_EQ(*last, "07FF8  FF-FF FF-FF FF-FF FF-FF -- FF-FF FF-FF 41-42 FF-FF   ............AB..    ");
}

}  // namespace
