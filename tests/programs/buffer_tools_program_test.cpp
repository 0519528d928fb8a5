#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using frame_test::ProgramRun;
namespace keys = platform::keys;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// eprom-32pin with its buffer files in the run's own directory.
struct Eprom32 : ProgramRun {
  Eprom32() : ProgramRun("eprom-32pin") { environment["XDG_RUNTIME_DIR"] = dir.path().string(); }
  fs::path buffer_file(char drive = 'C') const {
    return dir.path() / "devprog" / (std::string("eprom-32pin.") + drive + ".BUFF.TMP");
  }
  // Key S looks at the run: what it saw is kept here.
  void watch() {
    before_run = [this](shell::Program& program) {
      program.set_menu(shell::MenuAction::Security, [this](shell::Program& p) {
        seen_length = p.buffers().main.BufferLength();
        seen_last = p.buffers().main.ReadBuffer(seen_length - 1);
        seen_file_size = fs::exists(buffer_file()) ? fs::file_size(buffer_file()) : 0;
        seen_structure = p.structures()->struc_typ();
      });
    };
  }
  void choose_structure(char number) {
    keys.text("9");
    keys.text(std::string(1, number));
    keys.keys({keys::Enter, keys::Esc});
  }
  std::uint32_t seen_length = 0;
  std::uint16_t seen_last = 0;
  std::uintmax_t seen_file_size = 0;
  int seen_structure = -1;
};

TEST(BufferTools, Tms370EditorCommandsThroughTheMainMenu) {
  ProgramRun run("tms370-mcu");
  run.keys.text("4");
  run.keys.text("F 0,F,5A\rC 0,F\rM 0,3,20\rd 0\rS 0,FF,QQ\rF 0,10000,1\r");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const console::Buffer& b = run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(0xF), 0x5A);
  EXPECT_EQ(b.ReadBuffer(0x23), 0x5A);
  EXPECT_EQ(b.ReadBuffer(0x24), 0x00);
  std::vector<std::string> rows;
  for (int r = 0; r < 25; ++r) rows.push_back(run.row_text(r));
  auto at = [&](const std::string& start) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
      if (rows[i].rfind(start, 0) == 0) return rows[i + 1].substr(0, 40);
    return std::string("(not shown)");
  };
  EXPECT_EQ(at("==C 0,F"), "005A0" + std::string(35, ' '));
  EXPECT_EQ(at("==S 0,FF,QQ"), "==F 0,10000,1" + std::string(27, ' '));  // no match
  EXPECT_EQ(at("==F 0,10000,1"), "Over range !" + std::string(28, ' '));
  EXPECT_EQ(at("==d 0").substr(0, 32), "Press <ESC> to terminate display");
}

TEST(BufferTools, Tms370DisplayListsEachAreaAndEscEndsOnlyTheAreaListed) {
  ProgramRun run("tms370-mcu");  // the first type has an EEPROM and an EPROM area
  run.keys.text("7");
  run.keys.typed_ahead(keys::Esc);
  run.keys.typed_ahead(keys::Esc);
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const shell::ZoneGlobals& z = run.program->zones();
  ASSERT_EQ(z.RomType, 2);
  char eeprom[16], eprom[16];
  std::snprintf(eeprom, sizeof eeprom, "%05X", z.bufstart_EE / 16 * 16);
  std::snprintf(eprom, sizeof eprom, "%05X", z.bufstart_E / 16 * 16);
  EXPECT_EQ(run.row_text(0, 0, 31), "Press <ESC> to terminate display");
  EXPECT_EQ(run.row_text(2, 0, 4), eeprom);
  EXPECT_EQ(run.row_text(3, 0, 4), eprom);  // ESC ended the EEPROM listing only
  EXPECT_EQ(run.row_text(5, 0, 24), "Press any key to continue");
  EXPECT_EQ(z.Choice, 0);  // as it was
}

TEST(BufferTools, Eprom32KeepsALargeBufferInItsFileAndDeletesItAtQuit) {
  Eprom32 run;
  run.watch();
  run.choose_structure('1');
  run.keys.text("4F 0,FFFFF,A5\rQ\r");
  run.keys.text("SQ");
  shell::RunResult r = run.start();
  EXPECT_EQ(r.end, shell::RunEnd::Quit);
  EXPECT_EQ(run.seen_structure, 1);
  EXPECT_EQ(run.seen_length, 0x100000u);  // more than the 512 KB the memory could give
  EXPECT_EQ(run.seen_file_size, 0x100000u);
  EXPECT_EQ(run.seen_last, 0xA5);
  EXPECT_FALSE(fs::exists(run.buffer_file()));
  EXPECT_EQ(r.message, "");
  const std::vector<std::string> settings = lines_of(run.dir.read("eprom-32pin.dat").value_or(""));
  ASSERT_EQ(settings.size(), 5u);
  EXPECT_EQ(settings[4], "1");
}

TEST(BufferTools, Eprom32OpensTheStructureOfItsSettingsAndShowsIt) {
  Eprom32 run;
  run.dir.write("eprom-32pin.dat", "E\n0\n0\n0\n2\n");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(21, 0, 29), "Buffer size      : 1024K bytes");
  EXPECT_EQ(run.row_text(22, 0, 29), "Buffer structure : D:\\BUFF.TMP");
  EXPECT_TRUE(fs::exists(run.buffer_file('D')));
  run.program.reset();
  EXPECT_FALSE(fs::exists(run.buffer_file('D')));
}

TEST(BufferTools, Eprom32AFileOpenedAtStartUpHoldsTheWholeOfALargePart) {
  Eprom32 run;
  run.dir.write("eprom-32pin.dat", "E\n6\n7\n0\n1\n");  // INTEL 27C080 (1 MB), C:\BUFF.TMP
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const shell::ZoneGlobals& z = run.program->zones();
  ASSERT_EQ(z.devend, 0xFFFFFu);
  EXPECT_EQ(z.buff_size, 0xFFFFFu);
  EXPECT_EQ(z.bufend, 0xFFFFFu);
  EXPECT_EQ(run.row_text(4, 64, 78), std::string(15, ' '));  // no "Buff not enough"
}

TEST(BufferTools, Eprom32ANewStructureTakesTheTypesZoneAgain) {
  Eprom32 run;
  run.dir.write("eprom-32pin.dat", "E\n6\n7\n0\n0\n");  // INTEL 27C080 (1 MB) in 512 KB of memory
  run.keys.text("Z100\r\r\r\r");                    // a zone of the user's own first
  run.choose_structure('1');
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const shell::ZoneGlobals& z = run.program->zones();
  EXPECT_EQ(z.bufstart, 0u);
  EXPECT_EQ(z.bufend, 0xFFFFFu);
  EXPECT_EQ(run.row_text(5, 41, 62), "     end   addr.:FFFFF");
  EXPECT_EQ(run.row_text(4, 64, 78), std::string(15, ' '));
}

TEST(BufferTools, Eprom32StructureLinesLeaveNoTailOfTheLongerMainScreenLines) {
  Eprom32 run;
  run.choose_structure('1');  // 9 redraws no main screen: the menu's lines stay
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(21, 0, 38), "Buffer size : 1024K bytes" + std::string(14, ' '));
  EXPECT_EQ(run.row_text(22, 0, 38), "Buffer structure: C:\\BUFF.TMP" + std::string(10, ' '));
}

TEST(BufferTools, Eprom32DeletesItsFileOnCtrlCAndOnASignal) {
  Eprom32 ctrl_c;
  ctrl_c.choose_structure('3');
  ctrl_c.keys.key(platform::ctrl_key('C'));
  EXPECT_EQ(ctrl_c.start().end, shell::RunEnd::CtrlC);
  EXPECT_FALSE(fs::exists(ctrl_c.buffer_file('E')));
  EXPECT_TRUE(fs::exists(ctrl_c.dir.path() / "devprog"));

  Eprom32 signal;
  signal.choose_structure('4');
  signal.keys.terminate(SIGTERM);
  EXPECT_EQ(signal.start().end, shell::RunEnd::Signal);
  EXPECT_FALSE(fs::exists(signal.buffer_file('F')));
}

TEST(BufferTools, Eprom32LeavesAFileItDidNotMake) {
  Eprom32 run;
  fs::create_directory(run.dir.path() / "devprog");
  ::chmod((run.dir.path() / "devprog").c_str(), 0700);
  std::ofstream(run.buffer_file(), std::ios::binary) << "not ours";
  run.choose_structure('1');
  run.keys.text("Q");
  EXPECT_EQ(run.start().end, shell::RunEnd::Quit);
  std::ifstream in(run.buffer_file(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not ours");
  EXPECT_EQ(lines_of(run.dir.read("eprom-32pin.dat").value_or("")).at(4), "0");
}

TEST(BufferTools, TheBufferGateFollowsTheStructureInUse) {
  Eprom32 run;
  shell::HeapAllocator little(std::uint64_t{20 * 1024});  // only the last rung: no usable memory buffer
  run.keys.text("P");
  run.choose_structure('1');
  run.keys.text("4");
  EXPECT_THROW(run.start({}, &little), platform::KeysExhausted);
  EXPECT_EQ(run.keys.bells(), 3 + 1);  // P refused with the error beep; the bell of the new file
  EXPECT_EQ(run.row_text(3, 0, 38), "D [start],[end]         <RETURN> : DUMP");  // 4 got through the gate
  EXPECT_EQ(run.row_text(16, 0, 30), "  The Buffer size : 1024K BYTES");
}

}  // namespace
