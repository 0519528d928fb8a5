// dram-simm-test whole, headless on the simulated programmer with a simulated module in
// its adaptor: the type menu, the function and loop tests and their failure displays.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "dram_simm_family/module.hpp"
#include "dram_simm/module_types.hpp"
#include "frame_fixture.hpp"
#include "printer_port_family.hpp"
#include "programs/registry.hpp"
#include "sim/chips/memory/simm.hpp"
#include "sim/socket.hpp"

namespace {

using frame_test::ProgramRun;

// Each key is a pair of character and scan code. The arrow has character 0, so it can be told
// apart by its scan code alone.
constexpr platform::BiosKey kEsc{0x1B, 0x01}, kEnter{0x0D, 0x1C}, kUp{0x00, 0x48};

// Takes the pin count and geometry from the program's own type table, so the simulated module
// matches the type under test. The table entry is dereferenced unchecked, so typno must be a
// listed type, 0 to 17. A description that make_simm refuses is reported with its error text, but
// the null model is still returned.
std::unique_ptr<sim::ChipModel> module_of(int typno, const std::string& description) {
  const auto type = dram_simm::load_module_type(typno);
  const auto& e = type->entry;
  std::string error;
  auto model = sim::chips::make_simm({e.pins, e.rows, e.cols, e.width, e.banks}, description, error);
  EXPECT_TRUE(model) << error;
  return model;
}

// A module in the socket, seen through: what the counter lines show while the module's
// data is read.
class Watched final : public sim::ChipModel {
 public:
  // Takes over the wrapped model but keeps just a reference to the machine, which must outlive
  // this object.
  Watched(std::unique_ptr<sim::ChipModel> inner, const platform::Machine& machine)
      : inner_(std::move(inner)), machine_(machine) {}
  void plugged(sim::Socket& s) override { inner_->plugged(s); }
  void latch_changed(sim::Socket& s, std::uint8_t code) override { inner_->latch_changed(s, code); }
  // The wrapped model is served first, so watching does not change what the program reads. The
  // screen is sampled for group 3 alone: the four digits of the RAS count in row 14, then those of
  // the error count in row 13.
  void before_read(sim::Socket& s, int group) override {
    inner_->before_read(s, group);
    if (group == 3) seen.insert(text(14, 54, 57) + "/" + text(13, 54, 57));
  }
  // Both column bounds are inclusive, so 54 to 57 gives four characters.
  std::string text(int row, int first, int last) const {
    std::string t;
    for (int c = first; c <= last; ++c) t += char(machine_.screen_cell(row, c).character);
    return t;
  }
  // Being a set, it keeps one entry however many columns are read in the same attempt. "0001/0002"
  // means that row 1 was read in its third attempt.
  std::set<std::string> seen;  // "row/attempt" digits

 private:
  std::unique_ptr<sim::ChipModel> inner_;
  const platform::Machine& machine_;
};

// A run with the type selected by the settings file and a module of that type.
struct DramRun {
  // `traced`: the run keeps its port transfers for the test to read.
  explicit DramRun(int typno, const std::string& module = "", bool traced = false) {
    run.record_transfers = traced;
    // The second line of the settings file is the type number in hex, so type 17 is written as 11.
    // It has to be there before the run starts.
    run.dir.write("dram-simm-test.dat", "E\n" + hex(typno) + "\n");
    if (module != "none") run.programmer.plug(module_of(typno, module));
  }
  static std::string hex(int v) {
    char t[8];
    std::snprintf(t, sizeof t, "%X", v);
    return t;
  }
  // Runs the keys; the screen stays as the last prompt left it.
  void keys(std::string_view text) {
    // The script must end at a key wait inside the program. Tests that quit with Q, or that need
    // keys typed ahead, fill run.keys and call start() themselves.
    run.keys.text(text);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  // Turns a length into the inclusive last column that row_text takes: length 36 from column 41
  // reads columns 41 to 76.
  std::string at(int row, int column, std::size_t length) const {
    return run.row_text(row, column, column + int(length) - 1);
  }
  // The latches idle; the LED may be on after a completed pass.
  void expect_idle() const {
    // Idle differs by latch: E0h to E4h rest at FFh, E5h to F5h at 00h. The code streamed on a
    // failure is an int and so prints as a decimal number.
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
  }
  ProgramRun run{"dram-simm-test"};
};

TEST(DramSimmProgram, MainScreenShowsTheTypeAndItsAdaptor) {
  DramRun d(17);
  d.keys("");
  EXPECT_EQ(d.at(1, 41, 36), "* TYPE: 8MB  x 36 (2048x2048x36x2)  ");
  EXPECT_NE(d.run.row_text(2).find("ADAPTOR: -RM1B"), std::string::npos) << d.run.row_text(2);
  EXPECT_EQ(d.run.row_text(3, 0, 38), "    Please use Adaptor -RM1B           ");
  EXPECT_EQ(d.at(8, 0, 28), "  T. DRAM-Module Type select");
}

// Fourteen types fill rows 6 to 19 of the left column, and types 14 to 17 take rows 6 to 9 of the
// right one. The blank at row 10 shows that the list ends there.
TEST(DramSimmProgram, TypeMenuListsEighteenTypesInTwoColumns) {
  DramRun d(0);
  d.keys("T");
  EXPECT_EQ(d.at(6, 2, 23), "00. 256K x 8  (512x512)");
  EXPECT_EQ(d.at(19, 2, 28), "13. 512K x 36 (512x512x36x2)");
  EXPECT_EQ(d.at(6, 42, 30), "14. 2MB  x 32 (1024x1024x32x2)");
  EXPECT_EQ(d.at(9, 42, 30), "17. 8MB  x 36 (2048x2048x36x2)");
  EXPECT_EQ(d.at(10, 42, 3), "   ");
  EXPECT_EQ(d.at(22, 2, 22), "Select which number ? ");
}

TEST(DramSimmProgram, TypeMenuTakesZeroToSeventeenAndIgnoresTheRest) {
  struct Case {
    const char* entry;
    const char* shown;
  };
  // Each case starts from type 2, which is the 1MB x 8 module. 18, 99 and -1 lie outside the table
  // and leave it selected, while ab counts as 0 and selects the 256K x 8 module.
  const Case cases[] = {{"17\r", "8MB  x 36 (2048x2048x36x2)"}, {"18\r", "1MB  x 8  (1024x1024)"},
                        {"99\r", "1MB  x 8  (1024x1024)"},      {"-1\r", "1MB  x 8  (1024x1024)"},
                        {"ab\r", "256K x 8  (512x512)"},        {"5\r", "4MB  x 9  (2048x2048)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    DramRun d(2);
    d.keys(std::string("T") + c.entry);
    EXPECT_EQ(d.at(1, 41, 8 + std::strlen(c.shown)), std::string("* TYPE: ") + c.shown);
  }
}

TEST(DramSimmProgram, QuitKeepsTheTypeForTheNextRun) {
  DramRun d(0);
  d.run.keys.text("T17\r\rQ");
  EXPECT_EQ(d.run.start().exit_code, 0);
  // The 17 typed in decimal is saved as hex 11, the form the second run reads back.
  EXPECT_EQ(d.run.dir.read("dram-simm-test.dat"), "E\n11\n");
  frame_test::ProgramRun again("dram-simm-test");
  again.dir.write("dram-simm-test.dat", *d.run.dir.read("dram-simm-test.dat"));
  EXPECT_THROW(again.start(), platform::KeysExhausted);
  EXPECT_EQ(again.row_text(1, 41, 74), "* TYPE: 8MB  x 36 (2048x2048x36x2)");
}

TEST(DramSimmProgram, SettingsTypeOutsideTheTableIsNotTaken) {
  DramRun d(0);
  // Replaces the file written by the DramRun constructor. Hex 12 is 18, one past the last type,
  // and the program comes up with type 0.
  d.run.dir.write("dram-simm-test.dat", "E\n12\n");  // 18
  d.keys("");
  EXPECT_EQ(d.at(1, 41, 27), "* TYPE: 256K x 8  (512x512)");
}

TEST(DramSimmProgram, HealthyModulePassesTheFunctionTest) {
  DramRun d(0);
  d.keys("FY");
  EXPECT_EQ(d.at(6, 41, 25), "Function testing now...  ");
  EXPECT_EQ(d.at(7, 41, 6), " OK ! ");
  EXPECT_EQ(d.at(8, 41, 21), std::string(21, ' '));
  EXPECT_EQ(d.at(13, 41, 17), "Error count: 0000");
  // This is the number of the last row tested, not a total: 512 rows run from 0 to 511.
  EXPECT_EQ(d.at(14, 41, 17), "RAS   count: 0511");
  EXPECT_EQ(d.at(15, 41, 35), "Press <ESC> key to stop testing....");
  // The prompt for the next run is back while the result lines below it still stand, which is why
  // they can be read after the script has ended.
  EXPECT_EQ(d.at(5, 41, 25), "Ready to test (Y/<CR>)?  ");
  EXPECT_TRUE(d.run.programmer.led_on());
  d.expect_idle();
}

TEST(DramSimmProgram, ThirtyPinFailuresNameTheDram) {
  struct Case {
    int typno;
    const char* module;
    int row;  // 10: the pin test failed, 11: a row
    const char* shown;
    const char* ras_count;
  };
  // A cell is given as row, column and bit, and bit n belongs to DRAM n + 1. So cell=5.3.7 is
  // reported as No.8 with RAS count 0005, and cell=9.3.0 as No.1 with 0009. In the last case bits
  // 8 and 2 both fail in row 7, and the one DRAM named is No.9.
  const Case cases[] = {
      {0, "simm:module+chip=8", 10, "No.8 DRAM on Module is bad ...", nullptr},
      {0, "simm:module+cell=5.3.7", 11, "No.8 DRAM on Module is bad ...", "0005"},
      {0, "simm:module+cell=9.3.0", 11, "No.1 DRAM on Module is bad ...", "0009"},
      {1, "simm:module+parity", 10, "No.9 DRAM on Module is bad ...", nullptr},
      {1, "simm:module+cell=7.100.8+cell=7.100.2", 11, "No.9 DRAM on Module is bad ...", "0007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    DramRun d(c.typno, c.module);
    d.keys("FY");
    EXPECT_EQ(d.at(c.row, 41, 30), c.shown);
    // The message row tells which stage failed. A pin-test failure leaves its own heading in row
    // 6, and the case has no RAS count to compare.
    if (c.row == 10) {
      EXPECT_EQ(d.at(8, 41, 26), "Module's pins may be bad. ");
      EXPECT_EQ(d.at(6, 41, 26), "Module's pins testing...  ");
    } else {
      EXPECT_EQ(d.at(14, 54, 4), c.ras_count);
      EXPECT_EQ(d.at(13, 54, 4), "0020");  // the 21st attempt failed too
      EXPECT_EQ(d.at(7, 41, 6), "      ");
    }
    EXPECT_FALSE(d.run.programmer.led_on());
    d.expect_idle();
  }
}

TEST(DramSimmProgram, SeventyTwoPinFailuresNameTheDataLines) {
  struct Case {
    int typno;
    const char* module;
    const char* lines;
  };
  const Case cases[] = {
      {17, "simm:module+dq=27", "27 "},           // bit 0 of the high byte, 36 bits
      {17, "simm:module+cell=3.9.27", "27 "},
      {16, "simm:module+cell=2.1.24", "24 "},     // 32 bits
      {16, "simm:module+cell=2.1.16", "08 "},     // low byte of group 2
      {9, "simm:module+cell=1.0.18", "09 "},
      {9, "simm:module+cell=1.0.0", "09 "},       // group 1 shows the same entries
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    DramRun d(c.typno, c.module);
    d.keys("FY");
    EXPECT_EQ(d.at(9, 41, 11), "Error bit: ");
    EXPECT_EQ(d.at(10, 41, 6), std::string(c.lines) + "   ");
    EXPECT_EQ(d.run.attribute(10, 41), 0x4F);
    // One entry is three characters wide, two digits and a space, so the error colour covers
    // columns 41 to 43 and the normal colour resumes at 44.
    EXPECT_EQ(d.run.attribute(10, 44), 0x3F);
    d.expect_idle();
  }
}

// Two shorts with different outcomes: pin 5 fails the pin test without any DRAM being named, and
// row 10 stays blank, whereas pin 20 does not stop the module from passing.
TEST(DramSimmProgram, ShortedPinIsBadButNotE2Bit3) {
  DramRun bad(0, "simm:module+short=5");
  bad.keys("FY");
  EXPECT_EQ(bad.at(8, 41, 26), "Module's pins may be bad. ");
  EXPECT_EQ(bad.at(10, 41, 30), std::string(30, ' '));
  bad.expect_idle();
  DramRun fine(0, "simm:module+short=20");
  fine.keys("FY");
  EXPECT_EQ(fine.at(7, 41, 6), " OK ! ");
}

TEST(DramSimmProgram, AttemptCountsOfRowAndPinTests) {
  // A cell of row 1 that fails its first two reads: attempts 0, 1 and 2 of row 1.
  DramRun d(0);
  d.run.programmer.unplug();
  auto watched = std::make_unique<Watched>(module_of(0, "simm:module+weak=1.4.2.2"), d.run.machine);
  // The programmer takes ownership at plug(), so this plain pointer is kept to read the record
  // afterwards. It stays valid while the module remains plugged.
  Watched* w = watched.get();
  d.run.programmer.plug(std::move(watched));
  d.keys("FY");
  // A row that reads correctly within its 21 attempts is no failure, so the pass still ends in OK.
  EXPECT_EQ(d.at(7, 41, 6), " OK ! ");
  std::set<std::string> row1;
  for (const std::string& s : w->seen)
    if (s.starts_with("0001/")) row1.insert(s);
  EXPECT_EQ(row1, (std::set<std::string>{"0001/0000", "0001/0001", "0001/0002"}));
  EXPECT_TRUE(w->seen.count("0000/0000"));
  // Row 0 is healthy and read in one attempt, so the counter seen there stays at 0000.
  EXPECT_FALSE(w->seen.count("0000/0001"));

  // Pin-test attempts: 101 on RM1A (each writes row 0 whole), 5 on RM1B.
  DramRun x8(0, "simm:module+chip=8", true);
  x8.keys("FY");
  int strobes = 0;  // the write strobe of rm1a_pin_x8, once a column
  for (const auto& a : platform::latch_accesses(x8.run.transfers(), 0x2E0))
    strobes += a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE2 && a.value == 0xF0;
  // Each of the 101 attempts strobes all 512 columns of row 0, which makes 51712 writes of F0h to
  // latch E2h.
  EXPECT_EQ(strobes, 101 * 512);
  DramRun x9(1, "simm:module+parity", true);
  x9.keys("FY");
  // Counts the writes of 5Fh to latch E6h, one for each pin-test attempt.
  int vhh = 0;
  for (const auto& a : platform::latch_accesses(x9.run.transfers(), 0x2E0))
    vhh += a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE6 && a.value == 0x5F;
  EXPECT_EQ(vhh, 101);
  DramRun x36(17, "simm:module+dq=0", true);
  x36.keys("FY");
  // Counts the writes of D3h to latch E1h, one for each attempt on this 72-pin module.
  int passes = 0;
  for (const auto& a : platform::latch_accesses(x36.run.transfers(), 0x2E0))
    passes += a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE1 && a.value == 0xD3;
  EXPECT_EQ(passes, 5);

  // A row that fails every attempt: 21.
  DramRun failing(0);
  failing.run.programmer.unplug();
  auto watched_fail = std::make_unique<Watched>(module_of(0, "simm:module+cell=1.4.2"), failing.run.machine);
  Watched* wf = watched_fail.get();
  failing.run.programmer.plug(std::move(watched_fail));
  failing.keys("FY");
  int row1_attempts = 0;
  // The entries are distinct, so this counts different attempt numbers, 0000 to 0020, and not
  // reads.
  for (const std::string& s : wf->seen) row1_attempts += s.starts_with("0001/");
  EXPECT_EQ(row1_attempts, 21);
}

TEST(DramSimmProgram, KeysDuringAPass) {
  // ESC ends the pass: counted as done, with the terminated line.
  DramRun esc(0);
  // typed_ahead makes the key available while the test is running, instead of holding it for the
  // next prompt. It is seen at the first row, so the RAS count stops at 0000.
  esc.run.keys.text("FY").typed_ahead(kEsc);
  EXPECT_THROW(esc.run.start(), platform::KeysExhausted);
  EXPECT_EQ(esc.at(7, 41, 6), " OK ! ");
  EXPECT_EQ(esc.at(8, 41, 21), "Terminated by user ! ");
  EXPECT_EQ(esc.run.attribute(8, 41), 0x4F);
  EXPECT_EQ(esc.at(14, 54, 4), "0000");
  // Any other key, an arrow key too, is consumed and the pass runs on.
  for (platform::BiosKey key : {platform::BiosKey{'x', 0x2D}, kUp}) {
    DramRun other(0);
    other.run.keys.text("FY").typed_ahead(key);
    EXPECT_THROW(other.run.start(), platform::KeysExhausted);
    EXPECT_EQ(other.at(7, 41, 6), " OK ! ");
    EXPECT_EQ(other.at(8, 41, 21), std::string(21, ' '));
    EXPECT_EQ(other.at(14, 54, 4), "0511");
    EXPECT_EQ(other.at(5, 41, 26), "Ready to test (Y/<CR>)?   ");  // nothing left for the prompt
    // The pass itself must have taken the key. Had it been left over, the Y/<CR> prompt would have
    // received it.
    EXPECT_EQ(other.run.keys.keys_left(), 0u);
  }
}

TEST(DramSimmProgram, LoopTestCountsPassesUntilEsc) {
  DramRun d(0);
  d.run.keys.text("LY").typed_ahead(kEsc);
  EXPECT_THROW(d.run.start(), platform::KeysExhausted);
  EXPECT_EQ(d.at(15, 41, 17), "Loop  count: 0001");
  EXPECT_EQ(d.at(7, 41, 6), " OK ! ");
  // Ending a loop with ESC gives no "Terminated by user" line, unlike the function test.
  EXPECT_EQ(d.at(8, 41, 21), std::string(21, ' '));
  EXPECT_EQ(d.at(16, 41, 35), "Press <ESC> key to stop testing....");
  d.expect_idle();
  EXPECT_EQ(dram_simm::next_loop_count(1), 2);
  // The count has four digits on the screen and goes from 9999 back to 1, not to 0.
  EXPECT_EQ(dram_simm::next_loop_count(9999), 1);
}

TEST(DramSimmProgram, LoopTestOfATwoBankModuleRunsTwoPasses) {
  DramRun d(12);
  d.run.keys.text("LY");
  // The second pass starts where the adaptor's row counter stands after the first.
  for (int row = 0; row < 512 + 3; ++row) d.run.keys.typed_ahead({'x', 0x2D});
  // One key is taken per row. The 515 x keys cover rows 0 to 511 of the first pass and rows 0 to 2
  // of the second, so ESC is met at row 3 of pass 2, the 0003 and 0002 checked below.
  d.run.keys.typed_ahead(kEsc);
  EXPECT_THROW(d.run.start(), platform::KeysExhausted);
  EXPECT_EQ(d.at(15, 41, 17), "Loop  count: 0002");
  EXPECT_EQ(d.at(14, 54, 4), "0003");
  EXPECT_EQ(d.at(7, 41, 6), " OK ! ");
}

TEST(DramSimmProgram, StartButtonStartsARunAndEnterLeaves) {
  DramRun d(0);
  // The button press stands in for the Y at the "Ready to test" prompt, so the script goes
  // straight from F to Enter.
  d.run.programmer.button().press({50, 3});
  d.run.keys.text("F");
  d.run.keys.key(kEnter);
  EXPECT_THROW(d.run.start(), platform::KeysExhausted);
  // The run finished, then Enter left the screen: its area is cleared.
  EXPECT_EQ(d.at(7, 41, 6), "      ");
  EXPECT_EQ(d.at(5, 41, 24), std::string(24, ' '));
  d.expect_idle();
  // The same run without the Enter: the script ends at the prompt and the OK is still on the
  // screen, which proves that the first run did test the module before its area was cleared.
  DramRun shown(0);
  shown.run.programmer.button().press({50, 3});
  shown.keys("F");
  EXPECT_EQ(shown.at(7, 41, 6), " OK ! ");
}

TEST(DramSimmProgram, NoModuleFailsThePinTest) {
  DramRun d(0, "simm:-");
  d.keys("FY");
  EXPECT_EQ(d.at(8, 41, 26), "Module's pins may be bad. ");
  // Just the start of the line is compared. With an empty socket the point is that some DRAM is
  // reported, not which number.
  EXPECT_EQ(d.at(10, 41, 3), "No.");
  d.expect_idle();
}

// The adaptor identity comes from the simulator the program opens itself, as a user's
// run does; any breach of the module's rules ends that run.
TEST(DramSimmProgram, WrongAdaptorOnAPrinterPortProgrammerIsRefusedBeforeTheModuleIsPowered) {
  struct Case {
    const char* adaptor;
    const char* row6;
    const char* row7;
  };
  // Adaptor 1 is the one accepted for type 0. It is the control case, showing that the same set-up
  // runs to OK when the adaptor fits.
  const Case cases[] = {{"7", "The PAC inserted is not correct !", "      "},
                        {"absent", "The PAC inserted is not correct !", "      "},
                        {"1", "Function testing now...          ", " OK ! "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adaptor);
    frame_test::ProgramRun run("dram-simm-test");
    run.dir.write("dram-simm-test.dat", "E\n0\n");
    run.family = [] { return std::make_unique<frame_test::OnPrinterPortProgrammer>("dram-simm-test"); };
    run.opens_own_bus = true;
    const std::string trace = (run.dir.path() / "trace.txt").string();
    const bool refused = std::string(c.adaptor) != "1";
    run.environment = {{"DEVPROG_SIM_ADAPTOR", c.adaptor}, {"DEVPROG_SIM_BREACH", "stop"}};
    // Added after the assignment above because that replaces the whole map. The trace is wanted
    // for the refused cases alone, as the loop leaves early for the accepted one.
    if (refused) run.environment["DEVPROG_PORT_TRACE"] = trace;
    run.keys.text("FY");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(6, 41, 73), c.row6);
    EXPECT_EQ(run.row_text(7, 41, 46), c.row7);
    if (!refused) continue;
    // The module's VCC level (E7h = 8Ch) never set.
    const std::optional<std::string> lines = run.dir.read("trace.txt");
    // Stops the test here if no trace was written, since the text is dereferenced below.
    ASSERT_TRUE(lines);
    // A latch write takes two steps in the trace: its code goes out to port 2E0h, then its value
    // to 2E2h. vcc_selected remembers whether the last code was E7h, so 8Ch sent to another latch
    // does not count as power.
    bool powered = false, vcc_selected = false;
    std::istringstream in(*lines);
    for (std::string line; std::getline(in, line);) {
      if (vcc_selected && line.rfind("out 2E2 8C ", 0) == 0) powered = true;
      // Any other code clears the flag again. rfind with position 0 matches at the start of the
      // line alone, and the closing space makes the code match as a whole word.
      if (line.rfind("out 2E0 ", 0) == 0) vcc_selected = line.rfind("out 2E0 E7 ", 0) == 0;
    }
    EXPECT_FALSE(powered);
  }
}

}  // namespace
