// 87c51-mcu whole on four simulated MCS-51 parts of the selected type: the gang screens
// with a line per socket, AUTO with its key table and lock bits, the encryption-code
// editor and files, the status zone's key box, the signature screen and the menu lines.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

constexpr const char* kIntel87c51fa = "M1\rT7\r";
constexpr const char* kPhilips87c528 = "M2\rT2\r";

struct Mcs51Run {
  explicit Mcs51Run(const std::string& chips = "", int fill = -1, std::uint32_t length = 0x2000) : run("87c51-mcu") {
    run.opens_own_bus = true;
    if (!chips.empty()) run.environment["DEVPROG_SIM_CHIP"] = chips;
    run.before_run = [fill, length](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [fill, length](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a)
          b.WriteToBuffer(a >= length ? 0xFF : fill < 0 ? random() & 0xFF : fill, a);
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  ProgramRun run;
};

// INTEL's twenty types in the right window: the first two columns of eight from row 13 at
// columns 41 and 60, the last four (G-J) at column 70, every row whole inside the frame and
// the main menu beside it untouched; a type from that column becomes the selection, and
// left, the main screen below the status line is as before.
TEST(Mcs51Program, IntelTypeMenuKeepsEveryRowInsideTheWindow) {
  const char* names[] = {"8751/H",  "8752/H",  "8751BH",  "8752BH",  "87C51",   "87C252", "8744/H",
                         "87C51FA", "87C51FB", "87C51FC", "87C54",   "87C58",   "87C51(FX CORE)",
                         "87C52",   "87L51FA", "87L51FB", "87L51FC", "87L52",   "87L54",  "87L58"};
  const char labels[] = "0123456789ABCDEFGHIJ";
  Mcs51Run fresh, menu, left;
  menu.run.keys.text("M1\rTI");
  left.run.keys.text("M1\rT\r");
  for (Mcs51Run* g : {&fresh, &menu, &left}) EXPECT_THROW(g->run.start(), platform::KeysExhausted);
  for (int i = 0; i < 8; ++i) {
    std::vector<std::pair<int, std::string>> texts;
    for (const auto& [first, column] : {std::pair{0, 41}, {8, 60}, {16, 70}})
      if (const int t = first + i; t < 20) texts.emplace_back(column, std::string(1, labels[t]) + "." + names[t]);
    EXPECT_EQ(menu.at(13 + i, 40, 40), frame_test::framed_row(40, 79, texts)) << "row " << 13 + i;
  }
  for (int r = 10; r <= 23; ++r) EXPECT_EQ(menu.at(r, 0, 40), fresh.at(r, 0, 40)) << "row " << r;
  EXPECT_EQ(menu.at(0, 59, 13), "* Type: 87L54");
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(left.at(r, 0, 80), fresh.at(r, 0, 80)) << "row " << r;
}

TEST(Mcs51Program, ProgramAndVerifyFourSockets) {
  Mcs51Run g;
  g.run.keys.text(std::string(kIntel87c51fa) + "2PY\rVY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(0, 59, 15), "* Type: 87C51FA");
  EXPECT_EQ(g.at(13, 41, 16), "Verify complete.");
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(g.at(14 + s, 42, 5), std::to_string(s + 1) + " -- ");
    EXPECT_EQ(g.at(14 + s, 47, 9), "Verify ok") << s;
  }
}

TEST(Mcs51Program, EmptySocketFailsAtTheFirstByteThatIsNotFF) {
  Mcs51Run g("intel87c51fa:blank,blank,-,blank", 0xFF);
  g.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      console::Buffer& b = q.buffers().main;
      for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(0xFF, a);
      b.WriteToBuffer(0x12, 0x0123);
    });
  };
  g.run.keys.text(std::string(kIntel87c51fa) + "2PY");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(13, 41, 17), "Program complete.");
  EXPECT_EQ(g.at(16, 47, 21), "Program error at 0123");
  EXPECT_EQ(g.run.attribute(16, 47), 0x4F);
  for (int s : {0, 1, 3}) EXPECT_EQ(g.at(14 + s, 47, 10), "Program ok") << s;
}

// The status zone's key box and the menu lines follow the type.
TEST(Mcs51Program, KeyBoxAndMenuLinesByType) {
  Mcs51Run g;
  g.run.keys.text("M4\r");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(16, 0, 33), "L. Program lockbit  O.Option Reg.");
  EXPECT_EQ(g.at(17, 0, 26), "E. Program encryption code");
  EXPECT_EQ(g.at(8, 41, 10), "00-0F:FFFF");
  Mcs51Run atmel;
  atmel.run.keys.text("M3\r");
  EXPECT_THROW(atmel.run.start(), platform::KeysExhausted);
  EXPECT_EQ(atmel.at(17, 0, 8), "E. Erase");
  EXPECT_EQ(atmel.run.attribute(8, 41), 0x7F) << "no key box";
}

// AUTO on four Philips 87C528 with a 64-byte key file: all lock bits, read back. Without
// the lock bits (lock bit 2 stops the verify), a compare decodes the plain code and
// blank check fails at the first key byte that is not FFh.
TEST(Mcs51Program, AutoWithKeyFileAndLockBitsOnPhilips) {
  // The name field takes 24 characters.
  const std::filesystem::path key = "/tmp/k" + std::to_string(::getpid()) + ".bin";
  {
    std::string bytes(64, '\xFF');
    bytes[5] = '\x3C';
    std::ofstream(key, std::ios::binary) << bytes;
  }
  const std::string load_key = std::string(kPhilips87c528) + "E3" + key.string() + "\r\r";
  {
    Mcs51Run g("", -1, 0x100);
    g.run.keys.text(load_key + "2AY");
    EXPECT_THROW(g.run.start(), platform::KeysExhausted);
    EXPECT_EQ(g.at(8, 47, 12), "FFFFFFFFFF3C");
    EXPECT_EQ(g.at(18, 47, 9), "Verify ok");
    EXPECT_EQ(g.at(20, 41, 29), "Program all lockbit complete.");
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g.at(21, 68 - 9 * s, 4), std::to_string(s + 1) + ".ok") << s;
  }
  {
    Mcs51Run g;
    g.run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(a >= 0x100 && a < 0x200 ? a * 7 : 0xFF, a);
      });
    };
    g.run.keys.text(load_key + "2A0\x1b" "CY\x1b" "BY");
    EXPECT_THROW(g.run.start(), platform::KeysExhausted);
    EXPECT_EQ(g.at(14, 47, 25), "Blank check error at 0005");
  }
  {
    Mcs51Run g;
    g.run.keys.text(load_key + "2A0\x1b" "CY");
    EXPECT_THROW(g.run.start(), platform::KeysExhausted);
    EXPECT_EQ(g.at(14, 41, 10), "Compare ok");
  }
  std::filesystem::remove(key);
}

TEST(Mcs51Program, SignatureScreenThreeLinesForIntelTwoForPhilips) {
  Mcs51Run intel;
  intel.run.keys.text(std::string(kIntel87c51fa) + "XyY");
  EXPECT_THROW(intel.run.start(), platform::KeysExhausted);
  EXPECT_EQ(intel.at(17, 41, 22), "Signature code(030H)= ");
  EXPECT_EQ(intel.at(17, 75, 3), "89H");
  EXPECT_EQ(intel.at(19, 41, 20), "Signature code(060H)");
  Mcs51Run philips;
  philips.run.keys.text(std::string(kPhilips87c528) + "XyY");
  EXPECT_THROW(philips.run.start(), platform::KeysExhausted);
  EXPECT_EQ(philips.at(18, 41, 20), "Signature code(031H)");
  EXPECT_EQ(philips.at(19, 41, 20), std::string(20, ' '));
}

TEST(Mcs51Program, EncryptionEditorLineKeepsTheHighNibbleOfG) {
  Mcs51Run g;
  g.run.keys.text(std::string(kIntel87c51fa) + "E1G5\r\r");
  EXPECT_THROW(g.run.start(), platform::KeysExhausted);
  EXPECT_EQ(g.at(8, 47, 4), "F5FF");
}

// The key file's load and save take only a regular file: a FIFO (its other end held open
// here, so that nothing could wait for it) or a directory is refused with the screen's
// own texts, and the FIFO is left as it was.
TEST(Mcs51Program, KeyFilesAreRegularFilesOnly) {
  const std::filesystem::path name = "/tmp/kf" + std::to_string(::getpid());
  for (bool fifo : {true, false}) {
    for (bool load : {true, false}) {
      SCOPED_TRACE(std::string(fifo ? "fifo " : "directory ") + (load ? "load" : "save"));
      int other_end = -1;
      if (fifo) {
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
        other_end = ::open(name.c_str(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(other_end, 0);
        if (load) { ASSERT_EQ(::write(other_end, std::string(64, '\x5A').data(), 64), 64); }
      } else {
        std::filesystem::create_directory(name);
      }
      Mcs51Run g;
      g.run.keys.text(std::string(kPhilips87c528) + (load ? "E3" : "E4") + name.string() + "\r" + (load ? "" : "Y"));
      EXPECT_THROW(g.run.start(), platform::KeysExhausted);
      EXPECT_EQ(g.at(17, 1, load ? 16 : 18), load ? "FILE NOT FOUND !" : "Disk write error !");
      if (fifo) {
        char left[80];
        EXPECT_EQ(::read(other_end, left, sizeof left), load ? 64 : -1);  // the save wrote nothing into it
        ::close(other_end);
        EXPECT_TRUE(std::filesystem::is_fifo(name));
      }
      std::filesystem::remove_all(name);
    }
  }
}

}  // namespace
