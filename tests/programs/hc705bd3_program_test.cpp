// hc705bd3-mcu whole on a simulated MC68HC705BD3 whose firmware programs, verifies and
// dumps its EPROM through the adaptor's counter-addressed SRAM, with the trailer after
// the zone and the coded status.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "part_run.hpp"
#include "selfprog_cases.hpp"
#include "sim/chips/mcu/selfprog_mcu.hpp"

namespace {

// Scripted keystrokes drive the whole program against a simulated part, and the tests then compare
// screen text, EPROM, SRAM and the saved buffer with what should be there. RunBd3 hooks its buffer
// keys in through before_run, so the checks come after run_keys has played the script. The loaded
// image is a seeded random sequence that image() rebuilds for a given address. A check that needs
// a different final screen uses a fresh run with a new part.
constexpr std::array<std::uint8_t, 16> kTrailer{0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
                                                0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};

// The second range has no upper bound of its own, so callers stop at 0x4000. Addresses
// 0x3F00-0x3FEF fall between the two ranges.
bool eprom(std::uint32_t a) { return (a >= 0x2000 && a <= 0x3EFF) || a >= 0x3FF0; }

// Key 2 fills the zone with random bytes; key 4 clears the buffer; key 3 keeps a copy
// of the zone.
struct RunBd3 : frame_test::PartRun<sim::chips::SelfprogMcuChip> {
  explicit RunBd3(const std::string& chip = "mc68hc705bd3", int fill = -1)
      : PartRun("hc705bd3-mcu", chip == "none" ? nullptr : sim::chips::make_selfprog_chip(chip), 0, 0) {
    EXPECT_TRUE(chip == "none" || part) << chip;
    // The Save handler writes to saved through this, so the object must stay where it was built.
    run.before_run = [this, fill](shell::Program& p) {
      p.set_menu(shell::MenuAction::Save, [this](shell::Program& q) {
        saved.clear();
        for (std::uint32_t a = 0; a < 0x4000; ++a) saved.push_back(std::uint8_t(q.buffers().main.ReadBuffer(a)));
      });
      p.set_menu(shell::MenuAction::Load, [fill](shell::Program& q) {
        std::mt19937 random(11);
        for (std::uint32_t a = 0; a < 0x4000; ++a) q.buffers().main.WriteToBuffer(fill < 0 ? random() & 0xFF : fill, a);
      });
      p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
        for (std::uint32_t a = 0; a < 0x4000; ++a) q.buffers().main.WriteToBuffer(0x00, a);
      });
    };
  }
  // Key 2 draws once per address from 0, so skipping a draws lands on the byte for address a. This
  // holds only for the default fill of -1.
  std::uint8_t image(std::uint32_t a) const {
    std::mt19937 random(11);
    random.discard(a);
    return std::uint8_t(random() & 0xFF);
  }
  std::vector<std::uint8_t> saved;
};

TEST(Hc705bd3Program, ProgramsTheEpromRangesAndReadsThemBackThroughTheDump) {
  RunBd3 m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 27), "Loading data to SRAM now...");
  EXPECT_EQ(m.at(14, 41, 13), "Load data ok ");
  EXPECT_EQ(m.at(15, 41, 30), "Programming & Verifying now...");
  EXPECT_EQ(m.at(16, 41, 4), " Ok ");
  for (std::uint32_t a = 0x2000; a < 0x4000; ++a)
    if (eprom(a)) { ASSERT_EQ(m.part->byte(a), m.image(a)) << a; }
  for (std::size_t k = 0; k < kTrailer.size(); ++k) EXPECT_EQ(m.part->sram().read(0x4000 + std::uint32_t(k)), kTrailer[k]);
  m.expect_unpowered();

  RunBd3 read;
  read.run_keys("2PY\r4RY");
  EXPECT_EQ(read.at(14, 41, 15), "Reading now... ");
  EXPECT_EQ(read.at(15, 41, 4), " Ok ");

  RunBd3 r;
  // Key 4 zeroes the buffer between programming and reading, so a matching byte can only come from
  // the dump, and addresses outside the EPROM stay 0x00.
  r.run_keys("2PY\r4RY\r3");
  ASSERT_EQ(r.saved.size(), 0x4000u);
  for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(r.saved[a], eprom(a) ? r.image(a) : 0x00) << a;
  r.expect_unpowered();
}

TEST(Hc705bd3Program, BlankCheckAndAutoLoadTheFFhImageFirst) {
  RunBd3 blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(14, 41, 14), "Load data ok .");
  EXPECT_EQ(blank.at(16, 41, 4), " Ok ") << "VHH at its level for the blank check";
  EXPECT_EQ(blank.part->sram().read(0x100), 0xFF);

  RunBd3 a;
  a.run_keys("2AY");
  EXPECT_EQ(a.at(14, 41, 4), " Ok ");
  EXPECT_EQ(a.at(18, 41, 4), " Ok ");
  a.expect_unpowered();

  RunBd3 after;
  after.run_keys("2PY\rBY");
  EXPECT_EQ(after.at(16, 41, 20), "Blank check error ! ");
}

TEST(Hc705bd3Program, FailuresOfTheLoadAndOfTheRuns) {
  using selfprog_test::FailureCase;
  // The factory fills with 0x00, the opposite of the blank FFh, so an unprogrammed part fails
  // "2VY". A fault at decimal 99 is reported in hex as 0063, and one at 0x4003 shows that the load
  // check also covers the trailer.
  selfprog_test::expect_failures(
      {
           FailureCase{"mc68hc705bd3+sramfault=99", "2PY", 14, "Load data error ! at 0063", false},
           FailureCase{"mc68hc705bd3+sramfault=0x4003", "2PY", 14, "Load data error ! at 4003", false},
           FailureCase{"mc68hc705bd3+silent", "2PY", 16, "Error !", true},
           FailureCase{"mc68hc705bd3+stuck=0x2000.1", "2PY", 16, "Error !", true},
           FailureCase{"none", "2PY", 14, "Load data error ! at 0000", false},
           FailureCase{"mc68hc705bd3+silent", "RY", 15, "Read error !", true},
           FailureCase{"mc68hc705bd3", "2VY", 16, "Verify error ! ", true},
      },
      [](const char* chip) { return RunBd3(chip, 0x00); });
}

}  // namespace
