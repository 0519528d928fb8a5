#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "programs/registry.hpp"
#include "shell/zone_editor.hpp"
#include "zone_rig.hpp"

namespace {

using namespace shell;
using platform::keys::Enter;
using platform::keys::Esc;
using zone_test::ZoneRig;

struct EditorRun {
  explicit EditorRun(const char* name, std::uint32_t buffer_length = 0x10000, std::uint32_t type_size = 0x2000)
      : rig(name), options(*programs::profile_for(name)->zone_editor) {
    zone.buff_size = buffer_length - 1;
    zone.bufend = zone.devend = type_size - 1;
    limits.size = type_size;
    length = buffer_length;
  }
  // Runs the editor over the typed text; the keys must leave it.
  void run(std::string_view typed) {
    rig.keys.text(typed);
    ZoneEditorContext c{rig.con, zone, limits, length, [this] { ++redraws; }, [this] { ++boxes; }};
    modzone_manu(options, c);
  }

  ZoneRig rig;
  ZoneEditorOptions options;
  ZoneGlobals zone;
  ZoneLimits limits;
  std::uint32_t length = 0;
  int redraws = 0, boxes = 0;
};

TEST(ZoneEditor, ReferenceFormTakesValuesUpToItsLimitsAndAsksAgainBeyond) {
  EditorRun e("eprom-32pin", 0x80000, 0x20000);
  // Start one above buff_size is asked again, then buff_size itself; an end of 10h; a
  // device start equal to the size is asked again, then size - 1; CR leaves.
  e.run("80000\r7FFFF\r10\r20000\r1FFFF\r\r");
  EXPECT_EQ(e.zone.bufstart, 0x7FFFFu);
  EXPECT_EQ(e.zone.bufend, 0x10u);  // a start above the end is stored as entered
  EXPECT_EQ(e.zone.devstart, 0x1FFFFu);
  EXPECT_EQ(e.zone.change_flag, 1);
  EXPECT_EQ(e.redraws, 2);  // after the pass and on leaving
  EXPECT_EQ(e.rig.attr(15, 50), 0x7F);
}

TEST(ZoneEditor, ARefusedStartIsClearedAndAskedAgainWithoutAMessage) {
  EditorRun e("eprom-32pin", 0x80000, 0x20000);
  e.rig.keys.text("80000\r");
  ZoneEditorContext c{e.rig.con, e.zone, e.limits, e.length, {}, {}};
  EXPECT_THROW(modzone_manu(e.options, c), platform::KeysExhausted);
  EXPECT_EQ(e.rig.text(10, 45, 16), "  TARGET ZONE : ");
  EXPECT_EQ(e.rig.text(12, 41, 26), "Buffer start addr.:       ");
  EXPECT_EQ(e.rig.text(13, 41, 20), std::string(20, ' '));
  EXPECT_EQ(e.zone.bufstart, 0u);
}

TEST(ZoneEditor, EmptyEntriesKeepTheZoneAndEscLeavesAtOnce) {
  EditorRun e("eprom-32pin");
  e.zone.bufstart = 0x100;
  e.run("\r\r\r\n");
  EXPECT_EQ(e.zone.bufstart, 0x100u);
  EXPECT_EQ(e.zone.bufend, 0x1FFFu);
  e.run("\x1b");
  EXPECT_EQ(e.zone.bufstart, 0x100u);
  e.run("200\rZZ\r\x1b");  // letters only convert to 0; values of the pass stay after ESC
  EXPECT_EQ(e.zone.bufstart, 0x200u);
  EXPECT_EQ(e.zone.bufend, 0u);
}

std::string hex(std::uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

TEST(ZoneEditor, TheLimitOfEachProgramHoldsAtBothEnds) {
  // The largest start each program takes with a 32 KB buffer (buff_size 7FFFh), and
  // whether it asks for a device start below the type's size (2000h). The programs that
  // take every four-digit entry cannot be given five digits.
  struct Case {
    const char* name;
    std::uint32_t last_start;
    bool device_field;
    bool device_checked;
  } cases[] = {
      {"eprom-32pin", 0x7FFF, true, true},   {"memory-card", 0x7FFF, true, true},
      {"eeprom-28c256", 0x7FFF, true, true}, {"upd75p-mcu", 0x7FFF, true, true},
      {"h8-otp-mcu", 0x7FFF, true, true},    {"hd4074-mcu", 0x7FFF, true, true},
      {"27c512-gang", 0x7FFF, true, true},   {"flash-28f400", 0x7FFF, true, true},
      {"max5000-cpld", 0x7FFF, false, false}, {"pic17c4x-mcu", 0x7FFF, true, false},
      {"8748-mcu", 0x7FFF, true, true},      {"z86e40-mcu", 0x7FFF, true, true},
      {"cop87l-mcu", 0xFFFF, true, true},    {"mb7100-prom", 0xFFFF, true, true},
      {"eprom-emulator", 0xFFFF, true, true}, {"mc68701-mcu", 0xFFFF, false, false},
  };
  for (const Case& c : cases) {
    EditorRun ok(c.name, 0x8000);
    ok.run(hex(c.last_start) + "\r\r" + (c.device_field ? "\r" : "") + "\r");
    EXPECT_EQ(ok.zone.bufstart, c.last_start) << c.name;

    EditorRun refused(c.name, 0x8000);
    refused.rig.keys.text(hex(c.last_start + 1) + "\r");
    ZoneEditorContext x{refused.rig.con, refused.zone, refused.limits, refused.length, {}, {}};
    EXPECT_THROW(modzone_manu(refused.options, x), platform::KeysExhausted) << c.name;
    // Asked again, or for four-digit fields the fifth digit refused by the line input.
    EXPECT_EQ(refused.zone.bufstart, c.last_start == 0xFFFF ? 0x1000u : 0u) << c.name;

    if (!c.device_checked) continue;
    EditorRun device(c.name, 0x8000);
    device.run("\r\r2000\r1FFF\r\r");  // the size is asked again, size - 1 is taken
    EXPECT_EQ(device.zone.devstart, 0x1FFFu) << c.name;
  }
}

TEST(ZoneEditor, DeviceStartOfPic17c4xIsTakenAsEntered) {
  EditorRun e("pic17c4x-mcu");
  e.run("\r\rFFFF\r\r");
  EXPECT_EQ(e.zone.devstart, 0xFFFFu);
}

TEST(ZoneEditor, FlashProgramsRoundTheirValues) {
  EditorRun word("flash-28f400");
  word.limits.word_mode = true;
  word.run("101\r2FF\r33\r\r");
  EXPECT_EQ(word.zone.bufstart, 0x100u);
  EXPECT_EQ(word.zone.bufend, 0x2FEu);
  EXPECT_EQ(word.zone.devstart, 0x32u);
  EditorRun page("flash-29f1610");
  page.limits.type = 47;
  page.run("1FF\r201\r185\r\r");
  EXPECT_EQ(page.zone.bufstart, 0x180u);
  EXPECT_EQ(page.zone.bufend, 0x27Fu);
  EXPECT_EQ(page.zone.devstart, 0x180u);
}

TEST(ZoneEditor, WordFormKeepsWordPairsAndFollowsTheDeviceEnd) {
  EditorRun e("pic12c5xx-mcu", 0x10000, 0x200);  // a part of 200h words
  e.zone.devend = 0x1FF;
  // 101h becomes 100h, an end equal to the start is asked again, 1FEh becomes 1FFh.
  e.run("101\r100\r1FE\r10\r\x1b");
  EXPECT_EQ(e.zone.bufstart, 0x100u);
  EXPECT_EQ(e.zone.bufend, 0x1FFu);
  EXPECT_EQ(e.zone.devstart, 0x10u);
  EXPECT_EQ(e.zone.devend, 0x10u + 0x7Fu);  // the zone's last word lies inside the part
  EXPECT_EQ(e.boxes, 1);

  EditorRun wide("pic12c5xx-mcu", 0x10000, 0x200);
  wide.zone.devend = 0x1FF;
  wide.zone.bufend = 0x3FF;
  wide.run("\r\r200\r100\r\r");
  EXPECT_EQ(wide.zone.devstart, 0x100u);
  EXPECT_EQ(wide.zone.devend, 0x1FFu);  // the zone's last word, 2FFh, lies beyond the part
  wide.run("\x1b");
  EXPECT_EQ(wide.boxes, 1);  // ESC at a prompt: no box
}

TEST(ZoneEditor, SinglePassKeepsARefusedFieldAndShowsEveryField) {
  EditorRun e("87c51-mcu");
  e.zone.bufstart = 0x10;
  e.zone.bufend = 0x20;
  e.run("\r8\r2000\r\r");
  EXPECT_EQ(e.zone.bufstart, 0x10u);
  EXPECT_EQ(e.zone.bufend, 0x20u);    // below the start: refused
  EXPECT_EQ(e.zone.devstart, 0u);     // not below the type's size: refused
  e.rig.keys.text("5\r\x1b");
  ZoneEditorContext c{e.rig.con, e.zone, e.limits, e.length, {}, {}};
  EXPECT_THROW(modzone_manu(e.options, c), platform::KeysExhausted);
  EXPECT_EQ(e.zone.bufstart, 5u);
  EXPECT_EQ(e.rig.text(13, 41, 24), "Buffer start addr.: 0005");
  EXPECT_EQ(e.rig.text(21, 41, 35), "or press <CR> to back to main menu.");
}

TEST(ZoneEditor, SinglePassRefusesAFixedZone) {
  EditorRun e("82hs-prom");
  e.limits.fixed_zone = true;
  e.rig.keys.text("x");
  ZoneEditorContext c{e.rig.con, e.zone, e.limits, e.length, {}, {}};
  modzone_manu(e.options, c);
  EXPECT_EQ(e.rig.keys.keys_left(), 0u);
  EXPECT_EQ(e.zone.bufend, 0x1FFFu);
  EXPECT_EQ(e.rig.text(12, 41, 38), std::string(38, ' '));  // the window is cleared after the key
}

TEST(ZoneEditor, ProgramsWithoutAnEditorHaveNone) {
  for (const char* name : {"tms370-mcu", "nm95-eeprom", "gal16v8-pld"})
    EXPECT_FALSE(programs::profile_for(name)->zone_editor) << name;
}

}  // namespace
