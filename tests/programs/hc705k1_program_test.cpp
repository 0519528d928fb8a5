// hc705k1-mcu whole on simulated 68HC705K1 and J1A parts: the operation screens, the auto
// sequence with the MOR and personality steps and serial numbering, the MOR and
// personality menus, and the scratch ranges cleared on every way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "part_run.hpp"
#include "sim/chips/mcu/hc705k1.hpp"

namespace {

constexpr platform::BiosKey kDown{0x00, 0x50};

// Key 2 fills the buffer's first 4 KB with one byte (or the random bytes of seed 5);
// key 3 keeps a copy of the buffer's first 2 KB.
struct RunK1 : frame_test::PartRun<sim::chips::Hc705k1Part> {
  // The chip name "none" gives a null part, which models an empty socket; another name that yields
  // no part fails the expectation below.
  explicit RunK1(const std::string& chip = "mc68hc705k1", int fill = -1)
      : PartRun("hc705k1-mcu", chip == "none" ? nullptr : sim::chips::make_hc705k1_part(chip), fill, 5) {
    EXPECT_TRUE(chip == "none" || part) << chip;
    run.keys.set_idle_polls(300'000);  // above the longest status poll's key tests
    // The copy is taken before the hook is replaced. Without it key 2 would lose its loader, and
    // calling run.before_run from inside the new hook would recurse.
    const auto before = run.before_run;
    run.before_run = [this, before](shell::Program& p) {
      before(p);
      p.set_menu(shell::MenuAction::Save, [this](shell::Program& q) {
        saved.clear();
        for (std::uint32_t a = 0; a < 0x800; ++a) saved.push_back(std::uint8_t(q.buffers().main.ReadBuffer(a)));
      });
    };
  }
  std::vector<std::uint8_t> saved;
};

// The gap 0x3F0-0x3F7 is the mailbox, which is scratch and not EPROM.
bool k1_eprom(std::uint32_t a) { return (a >= 0x200 && a <= 0x3EF) || (a >= 0x3F8 && a <= 0x3FF); }

TEST(Hc705k1Program, ProgramsReadsAndLeavesTheScratchRangesClear) {
  RunK1 r;
  r.run_keys("2PY\rRY");
  EXPECT_EQ(r.at(13, 41, 19), "Loading data now...");
  EXPECT_EQ(r.at(14, 41, 12), "load data ok");
  EXPECT_EQ(r.at(15, 41, 14), "Reading now...");
  EXPECT_EQ(r.at(16, 41, 9), "Read ok !");

  RunK1 m;
  m.run_keys("2PY\rRY\r3");
  ASSERT_EQ(m.saved.size(), 0x800u);
  // The same seed as the loader, drawn once for every address including those outside the EPROM;
  // skipping a draw would shift all later expected bytes.
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x400; ++a) {
    const std::uint8_t loaded = std::uint8_t(random() & 0xFF);
    ASSERT_EQ(m.part->eprom(std::uint16_t(a)), k1_eprom(a) ? loaded : 0x00) << std::hex << a;
    // 0x17 is left out because it is the MOR address, not scratch.
    if (a < 0x200 && a != 0x17) { ASSERT_EQ(m.saved[a], 0x00) << std::hex << a; }
    if (a >= 0x3F0 && a <= 0x3F7) { ASSERT_EQ(m.saved[a], 0x00) << std::hex << a; }
    if (k1_eprom(a)) { ASSERT_EQ(m.saved[a], loaded) << std::hex << a; }
  }
  m.expect_unpowered();

  struct After {
    const char* keys;
    int row;
    const char* text;
  };
  // Each case starts from a new part, so "BY" alone finds it blank while "2PY\rBY" must fail on
  // the bytes just programmed.
  for (const After& c : {After{"2PY\rVY", 16, "Verify ok !"}, After{"2PY\rBY", 16, "Blank check error ! "},
                         After{"2PY\rCY", 14, " OK !"}, After{"BY", 16, "Blank check ok !"}}) {
    RunK1 v;
    v.run_keys(c.keys);
    EXPECT_EQ(v.at(c.row, 41, int(std::string(c.text).size())), c.text) << c.keys;
  }
}

TEST(Hc705k1Program, FailuresOfTheLoadAndOfTheRuns) {
  struct Case {
    const char* chip;
    const char* keys;
    int row;
    const char* text;
    bool started;
  };
  for (const Case& c : {Case{"mc68hc705k1+ramfault=0x1a0", "2PY", 14, "Load data error ! at 01A0", false},
                        Case{"mc68hc705k1+ramfault=0x300", "2BY", 14, "Load data error ! at 0300", false},
                        Case{"none", "2PY", 14, "Load data error ! at 0100", false},
                        Case{"mc68hc705k1+stuck=0x200.0", "2PY", 16, "Program error ! ", true},
                        Case{"mc68hc705k1+silent", "2PY", 16, "Program error ! ", true},
                        Case{"mc68hc705k1+silent", "RY", 16, "Read error !", true},
                        Case{"mc68hc705k1", "2VY", 16, "Verify error ! ", true}}) {
    // 0xFF differs from the blank 0x00 in every bit, so a part that was never programmed cannot
    // pass the verify.
    RunK1 m(c.chip, 0xFF);
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(c.row, 41, int(std::string(c.text).size())), c.text) << c.chip << " " << c.keys;
    // The empty socket has no part to ask for its run count.
    if (m.part) { EXPECT_EQ(m.part->runs() > 0, c.started) << c.chip; }
    m.expect_unpowered();
  }
}

// Serial numbering on: the second auto run programs the code one up from the first.
TEST(Hc705k1Program, AutoProgramsEpromMorAndPersonalityAndNumbersTheNextPart) {
  RunK1 m("mc68hc705k1", 0x5A);
  m.run.keys.text("2E1");
  // Sixteen nibbles make the eight code bytes, first byte first.
  m.run.keys.text("00FFFFFFFFFFFF00\r");
  m.run.keys.text("5").key(kDown).text("\r\rAY");
  // The keys are already queued, so the empty script only starts the run.
  m.run_keys("");
  EXPECT_EQ(m.at(13, 1, 21), "Blank checking now...");
  EXPECT_EQ(m.at(16, 1, 21), "Program & verify ok !");
  EXPECT_EQ(m.at(17, 1, 30), "Blank checking MOR now... OK !");
  EXPECT_EQ(m.at(19, 1, 27), "Programming MOR now... OK !");
  EXPECT_EQ(m.at(21, 1, 25), "Verifying MOR now... OK !");
  EXPECT_EQ(m.at(17, 40, 33), "Verifying PEPROM code now... OK !");
  EXPECT_EQ(m.part->mor(), 0x5A);
  const std::uint8_t first[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(m.part->personality(i), first[i]) << i;
  // The first byte is the low end of the number: 00 FF .. 00 goes up to 01 FF .. 00, while the
  // part keeps the old code.
  EXPECT_EQ(m.at(8, 41, 36), "00-07:01  FF  FF  FF  FF  FF  FF  00") << "the box shows the next part's code";

  RunK1 failed("mc68hc705k1+stuck=0x200.0", 0x01);
  // AUTO is run twice and fails both times, so a repeated failure must not use up a number either.
  failed.run.keys.text("2E5").key(kDown).text("\r\rAY\rAY");
  failed.run_keys("");
  EXPECT_EQ(failed.at(8, 41, 9), "00-07:00 ") << "no personality step completed: the code stays";
  failed.expect_unpowered();
}

TEST(Hc705k1Program, TheJ1aAutoEndsAfterItsMorAndKeepsItsVectorTable) {
  RunK1 m("mc68hc705j1a", 0x21);
  m.run_keys("T2\r2AY");
  EXPECT_EQ(m.at(16, 1, 21), "Program & verify ok !");
  EXPECT_EQ(m.at(19, 1, 39), "Programming & Verifying MOR now... OK !");
  // The blank areas here and at row 13 show that the separate MOR verify and the personality steps
  // of the K1 do not appear for this type.
  EXPECT_EQ(m.at(21, 1, 5), "     ");
  EXPECT_EQ(m.at(13, 40, 10), "          ");
  EXPECT_EQ(m.part->mor(), 0x21);
  EXPECT_EQ(m.part->eprom(0x300), 0x21);
  // Key 2 put 0x21 at this address too, so the 0x00 shows that the buffer's byte did not reach the
  // part.
  EXPECT_EQ(m.part->eprom(0x7F8), 0x00) << "the vector bytes are the loader's during the load";
  m.expect_unpowered();
}

TEST(Hc705k1Program, MorMenuEditsProgramsReadsAndBlankChecks) {
  RunK1 m("mc68hc705k1");
  // Inside the G menu the digits have their own meaning: 1 edits the value and 2 programs it, with
  // no buffer load involved.
  m.run_keys("G1A5\r2");
  EXPECT_EQ(m.part->mor(), 0xA5);
  EXPECT_EQ(m.at(19, 41, 21), "Verifying now... OK !");

  RunK1 blank("mc68hc705k1");
  blank.part->preset(0x17, 0x40);
  blank.run_keys("G4");
  EXPECT_EQ(blank.at(18, 41, 30), "Blank checking now... Error ! ");

  RunK1 read("mc68hc705k1");
  read.part->preset(0x17, 0x42);
  read.run_keys("G3\r3");
  // at() throws if key 3 never filled saved, where plain indexing would be undefined.
  EXPECT_EQ(read.saved.at(0x17), 0x42);
  EXPECT_EQ(read.saved.at(0x3F0), 0x00) << "the mailbox is scratch";
}

TEST(Hc705k1Program, PersonalityMenuEditsByNibblesAndProgramsTheCode) {
  RunK1 m("mc68hc705k1");
  // The digits 1, 2, 3 fill nibbles from the high one of byte 0: 12 is complete, and 3 becomes 30
  // because the low nibble of byte 1 keeps its 0.
  m.run_keys("E1123\r2");
  EXPECT_EQ(m.part->personality(0), 0x12);
  EXPECT_EQ(m.part->personality(1), 0x30);
  EXPECT_EQ(m.at(16, 1, 33), "Verifying PEPROM code now... OK !");

  RunK1 read("mc68hc705k1");
  read.part->preset_personality(3, 0x77);
  read.run_keys("E3\r");
  EXPECT_EQ(read.at(8, 41, 22), "00-07:00  00  00  77  ");

  RunK1 blank("mc68hc705k1");
  // One bit in the last of the eight bytes is enough to fail, so the check has to reach the end of
  // the code.
  blank.part->preset_personality(7, 0x01);
  blank.run_keys("E4");
  EXPECT_EQ(blank.at(15, 1, 42), "Blank checking PEPROM code now... Error ! ");
}

}  // namespace
