#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "buffer_tools_rig.hpp"

namespace {

using console::BufferTools;
using console_test::Editor;
namespace keys = platform::keys;

TEST(EditorPrompt, ParserSplitsAtCommaFullStopAndBlank) {
  struct Case {
    const char* text;
    const char *start, *end, *third;
  } cases[] = {
      {"100,1FF", "100", "1FF", ""},     {"100 1FF", "100", "1FF", ""},   {"100.1FF", "100", "1FF", ""},
      {"  100, 1FF", "100", "1FF", ""},  {"100 ,1FF", "100", "", "1FF"},  {"1\t0,2,3,4", "1\t0", "2", "3"},
      {"0,F,0123456789ABCDEF0123", "0", "F", "0123456789ABCDEF012"},  // the third field holds 19
  };
  for (const Case& c : cases) {
    const BufferTools::Arguments a = BufferTools::parser(c.text);
    EXPECT_EQ(a.start, c.start) << c.text;
    EXPECT_EQ(a.end, c.end) << c.text;
    EXPECT_EQ(a.third, c.third) << c.text;
  }
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += "w" + std::to_string(i) + " ";
  EXPECT_EQ(BufferTools::parser8(twenty).size(), 15u);
  EXPECT_EQ(BufferTools::parser8("a.exe, b\tc"), (std::vector<std::string>{"a.exe", "b", "c"}));
  EXPECT_TRUE(BufferTools::parser8(" ,\t").empty());
}

TEST(EditorPrompt, HelpScreenOfTheFullForm) {
  Editor e("tms370-mcu");
  e.rig.keys.text("Q\r");
  e.tools.edit_manu();
  const std::vector<std::string> rows = e.rows();
  EXPECT_EQ(rows[1], "            EDITING COMMAND SUMMARY");
  EXPECT_EQ(rows[10], "B start,end,BINARY data <RETURN> : BINARY SEARCH MAX.  7 BYTEs");
  EXPECT_EQ(rows[11], ". Filename [argu1] [argu2]...<RETURN> : SHELL");
  EXPECT_EQ(rows[16], "  The absolute start address of BUFFER : 2000:0010");
  EXPECT_EQ(rows[17], "  The Buffer size : 64 K BYTES");
  EXPECT_EQ(rows[20], "==Q Wait...");
  EXPECT_EQ(e.rig.attr(20, 70), 0x3F);
  Editor small("tms370-mcu", 100);
  small.rig.keys.text("Q\r");
  small.tools.edit_manu();
  EXPECT_EQ(small.rows()[17], "  The Buffer size : 100 BYTES");
}

TEST(EditorPrompt, DumpRoundsDownContinuesAndStaysInsideTheBuffer) {
  Editor e("tms370-mcu");
  e.run({"d 100", "d"});
  std::vector<std::string> last = e.after("==d");
  ASSERT_GE(last.size(), 10u);
  EXPECT_EQ(last[1], "Press <ESC> to terminate display");
  EXPECT_EQ(last[3], "00180  80 81 82 83 84 85 86 87 --88 89 8A 8B 8C 8D 8E 8F ................");
  EXPECT_EQ(last[10], "001F0  F0 F1 F2 F3 F4 F5 F6 F7 --F8 F9 FA FB FC FD FE FF ................");

  Editor one("tms370-mcu");
  one.run({"D 105,105", "D 100,FF"});
  EXPECT_EQ(one.after("==D 105,105")[3], "00100  00 01 02 03 04 05 06 07 --08 09 0A 0B 0C 0D 0E 0F ................");
  EXPECT_EQ(one.after("==D 105,105")[4], "");
  EXPECT_EQ(one.after("==D 100,FF")[3].substr(0, 5), "00100");  // end below start: still the one line

  Editor end("tms370-mcu");
  end.run({"D FFF0", "D 10000", "D 0,10000"});
  EXPECT_EQ(end.after("==D FFF0")[3].substr(0, 5), "0FFF0");
  EXPECT_EQ(end.after("==D FFF0")[4], "");  // nothing past the last address
  EXPECT_EQ(end.after("==D 10000")[1], "Over range !");
  EXPECT_EQ(end.after("==D 0,10000")[1], "Over range !");
}

TEST(EditorPrompt, ADumpContinuedPastTheEndStartsAgainAtZero) {
  Editor e("tms370-mcu", 0x100);
  e.run({"D F0", "D"});
  const std::vector<std::string> last = e.after("==D");
  ASSERT_GE(last.size(), 4u);
  EXPECT_EQ(last[3].substr(0, 5), "00000");
}

TEST(EditorPrompt, FillWritesTheRangeAndRefusesWhatItCannotDo) {
  Editor e("tms370-mcu");
  e.run({"F 0,F,5A", "F 20,2F", "F 30,10000,1", "F 50,40,7", "F FFF0,FFFF,1234", "F 60,60,XY"});
  for (std::uint32_t a = 0; a <= 0xF; ++a) EXPECT_EQ(e.buffer.ReadBuffer(a), 0x5A) << a;
  EXPECT_EQ(e.buffer.ReadBuffer(0x10), 0x10);
  EXPECT_EQ(e.buffer.ReadBuffer(0x20), 0x20);  // syntax error
  EXPECT_EQ(e.buffer.ReadBuffer(0x30), 0x30);  // over range
  EXPECT_EQ(e.buffer.ReadBuffer(0x45), 0x45);  // reversed: nothing
  EXPECT_EQ(e.buffer.ReadBuffer(0xFFFF), 0x34);  // the low byte of the data
  EXPECT_EQ(e.buffer.ReadBuffer(0x60), 0x00);    // not hexadecimal: 0
  EXPECT_EQ(e.after("==F 20,2F")[1], "Syntax error.");
  EXPECT_EQ(e.after("==F 30,10000,1")[1], "Over range !");
}

TEST(EditorPrompt, MoveCopiesAscendingInTheFullFormAndThroughABlockWhenRangeChecked) {
  Editor full("tms370-mcu");
  full.run({"M 0,F,8", "M 100,1FF", "M 200,2FF,FF80"});
  for (std::uint32_t a = 8; a <= 0x17; ++a) EXPECT_EQ(full.buffer.ReadBuffer(a), a % 8) << a;
  EXPECT_EQ(full.after("==M 100,1FF")[1], "Syntax error.");
  EXPECT_EQ(full.after("==M 200,2FF,FF80")[1], "Over range !");  // the destination's end
  EXPECT_EQ(full.buffer.ReadBuffer(0xFF80), 0x80);

  Editor checked("eprom-32pin");
  checked.run({"M 0,F,8"});
  for (std::uint32_t a = 8; a <= 0x17; ++a) EXPECT_EQ(checked.buffer.ReadBuffer(a), a - 8) << a;
  EXPECT_EQ(checked.after("==M 0,F,8")[1], "Waiting ...");
}

TEST(EditorPrompt, ChecksumSearchAndTheirArguments) {
  Editor e("tms370-mcu");
  e.buffer.WriteToBuffer('A', 0x300);
  e.buffer.WriteToBuffer(0x04, 0x301);
  e.buffer.WriteToBuffer('A', 0x500);
  e.buffer.WriteToBuffer(0x04, 0x501);
  e.run({"C 0,0", "C 0,FFFF", "C 1,10000", "B 0,FFF,414", "S 0,200,A", "S 0,FFF", "B 0,0,0102030405060708"});
  EXPECT_EQ(e.after("==C 0,0")[1], "00000");
  EXPECT_EQ(e.after("==C 0,FFFF")[1], "08088");  // 256 x 7F80h and the four bytes changed, in 16 bits
  EXPECT_EQ(e.after("==C 1,10000")[1], "Over range !");
  const auto found = e.after("==B 0,FFF,414");
  EXPECT_EQ(found[1], "00300");
  EXPECT_EQ(found[2], "00500");
  EXPECT_EQ(e.after("==S 0,200,A")[1], "00041");
  EXPECT_EQ(e.after("==S 0,200,A")[2], "00141");
  EXPECT_EQ(e.after("==S 0,FFF")[1], "Syntax error.");
  EXPECT_EQ(e.after("==B 0,0,0102030405060708")[1], "==Q Wait...");  // 7 bytes from 0: no match
}

TEST(EditorPrompt, EvenDigitFormRefusesAnOddNumberOfDigits) {
  Editor e("eprom-32pin");
  e.run({"B 0,FFF,414", "B 0,1FF,1011", "C 0,0"});
  EXPECT_EQ(e.after("==B 0,FFF,414")[1], "Syntax error.");
  EXPECT_EQ(e.after("==B 0,1FF,1011")[1], "00010");
  EXPECT_EQ(e.after("==B 0,1FF,1011")[2], "00110");
  EXPECT_EQ(e.after("==C 0,0")[1], "0000");
}

TEST(EditorPrompt, SearchTriesOnlyPositionsStartToEnd) {
  Editor e("tms370-mcu");
  std::vector<std::uint32_t> hits;
  const std::uint8_t three[] = {0, 1, 2};
  BufferTools::search(e.buffer, 0, 0, three, [&](std::uint32_t p) { hits.push_back(p); });
  EXPECT_EQ(hits, std::vector<std::uint32_t>{0});
  hits.clear();
  const std::uint8_t tail[] = {0xFF, 0x00};  // would run past the last byte
  BufferTools::search(e.buffer, 0xFF00, 0xFFFF, tail, [&](std::uint32_t p) { hits.push_back(p); });
  EXPECT_TRUE(hits.empty());
  BufferTools::search(e.buffer, 0xFE00, 0xFEFF, tail, [&](std::uint32_t p) { hits.push_back(p); });
  EXPECT_EQ(hits, std::vector<std::uint32_t>{0xFEFF});  // matches reaching past end are found
}

TEST(EditorPrompt, EmptyEscapeUnknownAndRangeCheckedMessages) {
  Editor e("eprom-32pin", 0x8000);
  e.rig.keys.text("\r");
  e.rig.keys.key(keys::Esc);
  e.run({"Z 1", "E 8000", "D 8000", "P 0,8000"});
  EXPECT_EQ(e.after("==Z 1")[1], "Unknown command.");
  EXPECT_EQ(e.after("==E 8000")[1], "Over range !");
  EXPECT_EQ(e.after("==D 8000")[1], "Over range !");
  EXPECT_EQ(e.after("==P 0,8000")[1], "Over range !");
  Editor help("eprom-32pin", 0x8000);
  help.run({"?"});
  EXPECT_TRUE(help.shows("  The Buffer size : 32K BYTES"));
  EXPECT_TRUE(help.shows(". filename [argu1] [argu2]...<RETURN> : SHELL"));
  EXPECT_TRUE(help.shows("  The absolute start address of BUFFER : 2000:0010"));
}

TEST(EditorPrompt, AnUnsetOrUnopenablePrinterIsNotReady) {
  Editor unset("tms370-mcu");
  unset.run({"P 0,1F"});
  EXPECT_EQ(unset.after("==P 0,1F")[1], "Printer not ready !");
  EXPECT_EQ(unset.rig.keys.bells(), 1);
  Editor directory("tms370-mcu", 0x10000, {{"DEVPROG_LPT2", "/"}});
  directory.run({"P 0,1F"});
  EXPECT_EQ(directory.after("==P 0,1F")[1], "Printer not ready !");
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct PrinterFile {
  PrinterFile() {
    path = std::filesystem::temp_directory_path() / ("lpt-" + std::to_string(::getpid()) + ".prn");
    std::filesystem::remove(path);
  }
  ~PrinterFile() { std::filesystem::remove(path); }
  std::filesystem::path path;
};

TEST(EditorPrompt, ListingToAFilePrinterInTheTextModeStream) {
  PrinterFile lpt;
  Editor e("tms370-mcu", 0x10000, {{"DEVPROG_LPT3", lpt.path.string()}});
  e.buffer.WriteToBuffer('A', 0x21);
  e.run({"P 25,31"});
  EXPECT_EQ(e.after("==P 25,31")[1], "Press <ESC> to terminate printing");
  const std::string end = "\r\r\n";  // "\r\n" through the text-mode stream
  EXPECT_EQ(read_file(lpt.path),
            end + "00020  20 41 22 23 24 25 26 27 --28 29 2A 2B 2C 2D 2E 2F  A\"#$%&'()*+,-./" + end +
                "00030  30 31 32 33 34 35 36 37 --38 39 3A 3B 3C 3D 3E 3F 0123456789:;<=>?" + end);
}

}  // namespace
