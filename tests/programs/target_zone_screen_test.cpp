/*
 * Runs whole programs on scripted keys and compares the zone panel and the zone editor on the
 * screen with the buffer and the zones behind them. Where a test needs known data, on_key_7 binds
 * the writing of it to key 7, which has to happen before start(); the EPROM tests type into the
 * editor that Z opens instead. Expected sums go through hex4. Each start() ends with
 * KeysExhausted, and only then are the screen and the zones read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

// The mask keeps the low 16 bits, so a larger sum wraps to four digits: 12100h gives "2100".
std::string hex4(unsigned v) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", v & 0xFFFF);
  return text;
}

// Key 7 stands in for a loader: it writes the buffer, and the main screen is redrawn.
void on_key_7(ProgramRun& run, std::function<void(console::Buffer&)> write) {
  // Both lambdas hold `write` by value, because they run during start(), after on_key_7 has
  // returned.
  run.before_run = [write](shell::Program& p) {
    p.set_menu(shell::MenuAction::DisplayBuffer, [write](shell::Program& q) {
      write(q.buffers().main);
      q.zones().change_flag = 1;
    });
  };
}

TEST(TargetZoneScreen, Tms370ShowsTheSumOfItsEepromAndEpromAreas) {
  ProgramRun run("tms370-mcu");  // type 0, TMS370C710A: EEPROM 1F00h-1FFFh, EPROM 7000h-7FFFh
  on_key_7(run, [](console::Buffer& b) {
    for (std::uint32_t a = 0x1F00; a <= 0x1FFF; ++a) b.WriteToBuffer(0x01, a);
    for (std::uint32_t a = 0x7000; a <= 0x7FFF; ++a) b.WriteToBuffer(0x02, a);
    b.WriteToBuffer(0xFF, 0x6FFF);  // outside both areas
  });
  run.keys.text("7");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(2, 54, 64), "TARGET ZONE");
  EXPECT_EQ(run.row_text(3, 41, 64), "Buffer start addr.: 1F00");
  EXPECT_EQ(run.row_text(4, 41, 64), "       end   addr.: 7FFF");
  EXPECT_EQ(run.row_text(6, 41, 64), "Device start addr.: 1F00");
  // 100h bytes of 01h and 1000h bytes of 02h add up to 2100h; counting the FFh at 6FFFh as well
  // would show 21FF.
  EXPECT_EQ(run.row_text(5, 41, 64), "       Check Sum  : " + hex4(0x100 * 0x01 + 0x1000 * 0x02));
  EXPECT_EQ(run.row_text(5, 71, 77), "COUNTER");
  EXPECT_EQ(run.attribute(5, 61), 0x1F);
  // The sum leaves the EPROM area as the working zone.
  EXPECT_EQ(run.program->zones().bufstart, 0x7000u);
  EXPECT_EQ(run.program->zones().bufend, 0x7FFFu);
}

TEST(TargetZoneScreen, Eprom32ZoneEditorRefusesAStartBeyondItsBuffer) {
  ProgramRun run("eprom-32pin");
  // 80000h is the first address past the buffer: buff_size holds the last valid address, 7FFFFh,
  // not the length.
  run.keys.text("Z80000\r");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  const std::uint32_t buff_size = run.program->zones().buff_size;
  ASSERT_EQ(buff_size, run.program->buffers().main.BufferLength() - 1);
  ASSERT_EQ(buff_size, 0x7FFFFu);
  EXPECT_EQ(run.row_text(10, 45, 60), "  TARGET ZONE : ");
  EXPECT_EQ(run.row_text(12, 41, 66), "Buffer start addr.:       ");  // asked again, silently
  // An empty row 13 shows that the editor has not gone on to the end address, which the accepted
  // 7FFFFh below does reach.
  EXPECT_EQ(run.row_text(13, 41, 78), std::string(38, ' '));
  EXPECT_EQ(run.program->zones().bufstart, 0u);

  ProgramRun edge("eprom-32pin");
  edge.keys.text("Z7FFFF\r");
  EXPECT_THROW(edge.start(), platform::KeysExhausted);
  EXPECT_EQ(edge.program->zones().bufstart, 0x7FFFFu);
  EXPECT_EQ(edge.row_text(13, 41, 60), "Buffer end   addr.: ");
}

TEST(TargetZoneScreen, Eprom32PanelShowsTheNewZoneAfterTheEditor) {
  ProgramRun run("eprom-32pin");
  // Start 10h and end 1Fh, then two bare Enters to get through the rest of the editor.
  run.keys.text("Z10\r1F\r\r\r");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(4, 41, 62), "Buff start addr.:00010");
  EXPECT_EQ(run.row_text(5, 41, 62), "     end   addr.:0001F");
  const console::Buffer& b = run.program->buffers().main;
  unsigned sum = 0;
  // The end address belongs to the zone, so sixteen bytes are added.
  for (std::uint32_t a = 0x10; a <= 0x1F; ++a) sum += b.ReadBuffer(a);
  EXPECT_EQ(run.row_text(6, 41, 62), "BYTE Check Sum  : " + hex4(sum));
  EXPECT_EQ(run.attribute(15, 50), 0x7F);  // the editor's window is gone
}

TEST(TargetZoneScreen, Gal16v8ShowsTheFuseChecksumOfItsFuseMap) {
  ProgramRun blank("gal16v8-pld");
  EXPECT_THROW(blank.start(), platform::KeysExhausted);
  EXPECT_EQ(blank.row_text(4, 41, 61), "          TARGET ZONE");
  EXPECT_EQ(blank.row_text(5, 41, 58), "  Check Sum : 0000");

  // Fuses 0-7, 64 and the AC0 fuse 2193 set: bytes FFh, 01h and, in the last byte, 02h.
  ProgramRun run("gal16v8-pld");
  on_key_7(run, [](console::Buffer& b) {
    // The buffer holds one character per fuse, and eight fuses make a checksum byte, the lowest
    // fuse in bit 0: fuse 64 is bit 0 of byte 8, and 2193 = 274 x 8 + 1 is bit 1 of byte 274.
    for (std::uint32_t f : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 64u, 2193u}) b.WriteToBuffer('1', f);
  });
  run.keys.text("7");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(5, 41, 58), "  Check Sum : " + hex4(0xFF + 0x01 + 0x02));
}

}  // namespace
