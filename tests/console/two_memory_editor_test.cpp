// memory-card's buffer editor: one memory of the two, up to that memory's last address
// (here a 16 KB block whose memory ends at 7FFh), with its refusals, its exact-start
// listings and its seven-digit full-screen editor.
#include <gtest/gtest.h>

#include "buffer_tools_rig.hpp"
#include "program_forms.hpp"

namespace {

using console::Memory;
using console_test::Editor;
namespace keys = platform::keys;

constexpr std::uint32_t kLast = 0x7FF;

// Types each line and Q into the prompt on `memory`.
void run(Editor& e, std::initializer_list<std::string> lines, Memory memory = Memory::Attribute) {
  for (const std::string& line : lines) e.rig.keys.text(line + "\r");
  e.rig.keys.text("Q\r");
  e.tools.edit_manu(memory, kLast);
}

TEST(TwoMemoryEditor, HelpNamesTheMemoryAndItsSize) {
  for (const auto& [memory, size_line] :
       {std::pair{Memory::Main, "  The MAIN memory Buffer size : 2 K bytes"},
        std::pair{Memory::Attribute, "  The ATTRIBUTE memory Buffer size : 2 K bytes"}}) {
    Editor e("memory-card", 0x4000);
    run(e, {}, memory);
    const std::vector<std::string> rows = e.rows();
    EXPECT_EQ(rows[11], ". filename [argu1] [argu2]...<RETURN> : SHELL");
    EXPECT_EQ(rows[16], "  The absolute start address of BUFFER : 2000:0010");
    EXPECT_EQ(rows[17], size_line);
  }
}

// Every refusal leaves the memory as it was and sounds the error beep.
TEST(TwoMemoryEditor, RefusesAddressesPastTheLastOrderAndMovesIntoTheSource) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"F 0,800,5A", " Address out of range !"},
      {"F 800,800,5A", " Address out of range !"},
      {"M 0,F,7F8", " Address out of range !"},  // the destination would end at 807h
      {"M 0,F,800", " Address out of range !"},
      {"D 800", " Address out of range !"},
      {"E 800", " Address out of range !"},
      {"C 0,800", " Address out of range !"},
      {"F 10,5,5A", " Start address less end address !"},
      {"D 20,1F", " Start address less end address !"},
      {"S 10,5,AB", " Start address less end address !"},
      {"M 0,F,8", " Destination address between start-address with end-address !"},
      {"M 0,F,F", " Destination address between start-address with end-address !"},
  };
  for (const auto& c : cases) {
    Editor e("memory-card", 0x4000);
    run(e, {c.line});
    const std::vector<std::string> after = e.after(std::string("==") + c.line);
    ASSERT_GE(after.size(), 2u) << c.line;
    EXPECT_EQ(after[1], c.message) << c.line;
    EXPECT_EQ(e.rig.keys.bells(), 3) << c.line;
    for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(e.buffer.ReadBuffer(a), std::uint8_t(a)) << c.line << " " << a;
  }
}

TEST(TwoMemoryEditor, FillAndMoveChangeExactlyTheirBytes) {
  Editor e("memory-card", 0x4000);
  run(e, {"F 7F0,7FF,5A", "M 8,17,0", "M 100,10F,110", "C 7F0,7FF"});
  std::vector<std::uint8_t> expected = Editor::pattern(0x4000);
  for (std::uint32_t a = 0x7F0; a <= 0x7FF; ++a) expected[a] = 0x5A;
  for (std::uint32_t i = 0; i < 0x10; ++i) expected[i] = std::uint8_t(8 + i);  // below the source: ascending
  for (std::uint32_t i = 0; i < 0x10; ++i) expected[0x110 + i] = std::uint8_t(i);
  for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(e.buffer.ReadBuffer(a), expected[a]) << a;
  EXPECT_EQ(e.after("==C 7F0,7FF")[1], "05A0");  // 16 x 5Ah in "%04hX"
  EXPECT_EQ(e.rig.keys.bells(), 0);
}

TEST(TwoMemoryEditor, DumpStartsAtItsStartAndStaysInsideTheMemory) {
  Editor e("memory-card", 0x4000);
  run(e, {"D 105,10C"});
  const std::vector<std::string> one = e.after("==D 105,10C");
  ASSERT_GE(one.size(), 5u);
  EXPECT_EQ(one[1], "Press <ESC> to terminate display");
  EXPECT_EQ(one[3], "0000105  05 06 07 08 09 0A 0B 0C  -  -- -- -- -- -- -- -- --   ........");
  EXPECT_EQ(one[4], "");

  Editor last("memory-card", 0x4000);
  run(last, {"D 7F0", "D"});
  const std::vector<std::string> end = last.after("==D 7F0");
  EXPECT_EQ(end[3], "00007F0  F0 F1 F2 F3 F4 F5 F6 F7  -  F8 F9 FA FB FC FD FE FF   ................");
  EXPECT_EQ(end[4], "") << "bounded by the last address";
  const std::vector<std::string> again = last.after("==D");
  ASSERT_GE(again.size(), 11u);
  EXPECT_EQ(again[3], "0000000  00 01 02 03 04 05 06 07  -  08 09 0A 0B 0C 0D 0E 0F   ................");
  EXPECT_EQ(again[10].substr(0, 7), "0000070");
}

TEST(TwoMemoryEditor, SearchesPrintSevenDigitsAndBinaryWantsPairs) {
  Editor e("memory-card", 0x4000);
  run(e, {"B 0,7FF,1011", "B 0,7FF,101", "S 0,7FF,AB", "B 7F0,7FF,FF00"});
  const std::vector<std::string> found = e.after("==B 0,7FF,1011");
  ASSERT_GE(found.size(), 9u);
  EXPECT_EQ(found[1], "0000010");
  EXPECT_EQ(found[8], "0000710");
  EXPECT_EQ(found[9], "==B 0,7FF,101") << "none past the memory's last address";
  EXPECT_EQ(e.after("==B 0,7FF,101")[1], "Syntax error.");
  EXPECT_EQ(e.after("==S 0,7FF,AB")[1], "0000041");
  EXPECT_EQ(e.after("==B 7F0,7FF,FF00")[1], "==Q Wait...") << "a match reaching past the last address";
}

// The editor opened in the last page's range shows that page with the cursor on the
// start's line, moves no further than the last address and names its memory on row 24.
TEST(TwoMemoryEditor, FullScreenEditorKeepsToTheMemory) {
  Editor e("memory-card", 0x4000);
  e.rig.keys.text("E 7F0\r41");
  e.rig.keys.keys({keys::PgDn, keys::Down});
  e.rig.keys.key(platform::ctrl_key('X'));
  e.rig.keys.text("z");
  EXPECT_THROW(e.tools.edit_manu(Memory::Attribute, kLast), platform::KeysExhausted);
  EXPECT_EQ(e.rig.text(0, 0, 79), "0000680  80 81 82 83 84 85 86 87  -  88 89 8A 8B 8C 8D 8E 8F   ................");
  EXPECT_EQ(e.rig.text(23, 0, 79), "00007F0  7A F1 F2 F3 F4 F5 F6 F7  -  F8 F9 FA FB FC FD FE FF   z...............");
  EXPECT_EQ(e.buffer.ReadBuffer(0x7F0), 'z');  // 41h by the digits, then z in ASCII
  EXPECT_EQ(e.buffer.ReadBuffer(0x800), 0x00);
  EXPECT_EQ(e.rig.machine.cursor_row(), 23);
  EXPECT_EQ(e.rig.machine.cursor_column(), 64);  // the ASCII column of byte 7F1h
  EXPECT_EQ(e.rig.text(24, 0, 80), "ATTRIBUTE    [ESC]: To command prompt [Ctrl X]: Toggle between BINARY and ASCII ");
  EXPECT_EQ(e.rig.attr(24, 0), 0x1F);

  Editor main("memory-card", 0x4000);
  main.rig.keys.text("E 15\r");
  main.rig.keys.keys({keys::Right, keys::Right, keys::Right});
  main.rig.keys.text("C");
  EXPECT_THROW(main.tools.edit_manu(Memory::Main, kLast), platform::KeysExhausted);
  EXPECT_EQ(main.rig.text(24, 0, 13), "MAIN MEMORY  ");
  EXPECT_EQ(main.rig.text(0, 0, 9), "0000010  ") << "the page of the start's line";
  EXPECT_EQ(main.rig.text(0, 9, 5), "10 1C") << "the second byte's low digit";
  EXPECT_EQ(main.buffer.ReadBuffer(0x11), 0x1C);
}

// Key 7 lists the zone from bufstart itself; the positions past bufend are missing.
TEST(TwoMemoryEditor, DisplayListsTheZoneFromItsStart) {
  Editor e("memory-card", 0x100);
  console::BufferToolHooks hooks;
  hooks.zone_areas = [] { return std::vector<console::AddressRange32>{{5, 0x1C}}; };
  console::BufferTools tools(e.rig.con, e.buffer, test_support::buffer_tools_of("memory-card"), {}, std::move(hooks));
  e.rig.keys.text(" ");
  tools.dspbuf_manu();
  const std::vector<std::string> rows = e.rows();
  EXPECT_EQ(rows[0], "Press <ESC> to terminate display");
  EXPECT_EQ(rows[2], "0000005  05 06 07 08 09 0A 0B 0C  -  0D 0E 0F 10 11 12 13 14   ................");
  EXPECT_EQ(rows[3], "0000015  15 16 17 18 19 1A 1B 1C  -  -- -- -- -- -- -- -- --   ........");
  EXPECT_EQ(rows[4], "Press any key to continue");
}

}  // namespace
