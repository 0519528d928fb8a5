// eeprom-28c256 whole on four simulated parts of the selected type: the program and auto
// screens with a result column per socket, the per-socket lines of verify and blank
// check, read of a chosen socket, data protection, and a type without data refused on
// every screen.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

// Keys that select maker m and type t in the two menus.
std::string select(int maker, int type) {
  char text[16];
  std::snprintf(text, sizeof text, "M%02d\r\rT%02d\r\r", maker, type);
  return text;
}
// ATMEL (maker 1): AT28C256/HC256/L is type 3, AT28C04 type 4 (no data).
const std::string kAt28c256 = select(1, 3), kAt28c04 = select(1, 4);

struct GangRun {
  explicit GangRun(const std::string& chips = "") : run("eeprom-28c256") {
    run.opens_own_bus = true;
    run.keys.set_idle_polls(10'000'000);
    if (!chips.empty()) run.environment["DEVPROG_SIM_CHIP"] = chips;
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(11);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(random() & 0xFF, a);
        q.zones().bufend = 0x3FF;  // a short zone keeps the runs quick
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  void finish() { EXPECT_THROW(run.start(), platform::KeysExhausted); }
  ProgramRun run;
};

constexpr int kColumns[] = {62, 45, 28, 11};  // TEXTOOL #1 to #4

TEST(Eeprom28c256Program, AutoRunsResetBlankProgramProtectAndVerifyOnFourSockets) {
  GangRun g;
  g.run.keys.text(kAt28c256 + "2AY");
  g.finish();
  EXPECT_EQ(g.at(1, 40, 23), "*TYPE: AT28C256/HC256/L");
  EXPECT_EQ(g.at(16, 11, 64), "   TEXTOOL #4       TEXTOOL #3       TEXTOOL #2       TEXTOOL #1");
  EXPECT_EQ(g.at(17, 1, 71), "Reset   :         Ok               Ok               Ok               Ok");
  const char* names[] = {"Blank   :", "Program :", "Protect :", "Verify  :"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.at(18 + i, 1, 9), names[i]) << i;
  for (int row : {18, 19, 21})
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g.at(row, kColumns[s], 17), "        OK       ") << row << " " << s;
}

TEST(Eeprom28c256Program, ADeadByteInSocketThreeShowsItsAddressInItsColumn) {
  GangRun g("at28c256:blank,blank,blank+dead=0123,blank");
  g.run.keys.text(kAt28c256 + "2PY");
  g.finish();
  EXPECT_EQ(g.at(18, 1, 9), "Program :");
  EXPECT_EQ(g.at(18, kColumns[2], 15), " Error at 00123");
  EXPECT_EQ(g.run.attribute(18, kColumns[2]), 79);
  for (int s : {0, 1, 3}) EXPECT_EQ(g.at(18, kColumns[s], 17), "        OK       ") << s;
  EXPECT_EQ(g.at(19, kColumns[2], 15), " Error at 00123") << "verify leaves the failed socket alone";
}

TEST(Eeprom28c256Program, VerifyOfOneSocketPrintsItsLineAlone) {
  GangRun g("at28c256:blank,blank,blank,blank+dead=0010");
  g.run.keys.text(kAt28c256 + "2PY\x1bV3V4");
  g.finish();
  EXPECT_EQ(g.at(12, 41, 28), "Verifying with device #4 ...");
  EXPECT_EQ(g.at(14, 41, 17), "#4 Error at 00010");
  EXPECT_EQ(g.at(15, 41, 12), "            ");
}

TEST(Eeprom28c256Program, DataProtectionTurnsOffAndOn) {
  GangRun g("at28c256:blank+sdp,blank+sdp,blank+sdp,blank+sdp");
  g.run.keys.text(kAt28c256 + "2PY");
  g.finish();
  EXPECT_EQ(g.at(18, kColumns[0], 15), " Error at 00000") << "protection on refuses the plain writes";
  GangRun after("at28c256:blank+sdp,blank+sdp,blank+sdp,blank+sdp");
  after.run.keys.text(kAt28c256 + "2SR\x1bPY");
  after.finish();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(after.at(18, kColumns[s], 17), "        OK       ") << "programmed once protection was off";
}

TEST(Eeprom28c256Program, TheMakerMenuShowsAllThirtyMakersInColumnsOfTen) {
  GangRun g;
  g.run.keys.text("M29\r");
  g.finish();
  const struct {
    int row, column;
    const char* text;
  } shown[] = {{10, 10, " Mfr. SELECT : "}, {11, 1, "00. AMD"},     {20, 1, "09. OKI"},
               {11, 30, "10. ROCKWELL"},    {20, 30, "19. TI "},     {11, 60, "20. TOSHIBA"},
               {18, 60, "27. FUJITSU"},     {19, 60, "28. IDT"},     {20, 60, "29. ISSI"},
               {21, 1, "   <CR> back to main menu."},                {0, 40, "*Mfr.: ISSI"}};
  for (const auto& s : shown) EXPECT_EQ(g.at(s.row, s.column, int(std::strlen(s.text))), s.text) << s.row << " " << s.column;
}

TEST(Eeprom28c256Program, ATypeWithoutDataIsRefusedOnEveryScreen) {
  for (const char* key : {"PY", "AY", "VY", "BY", "R1", "C1", "D1"}) {
    SCOPED_TRACE(key);
    GangRun g;
    g.run.keys.text(kAt28c04 + key);
    g.finish();
    const bool wide = key[0] == 'P' || key[0] == 'A';
    const int row = wide ? (key[0] == 'P' ? 16 : 15) : 12, column = wide ? 1 : 41;
    EXPECT_EQ(g.at(row, column, 23), "No programming data for");
    EXPECT_EQ(g.at(row + 1, column, 8), "AT28C04:");
    EXPECT_EQ(g.run.programmer.latch(0xED), 0) << "no supply was switched on";
  }
}

struct WholeType {
  int maker, type;
  const char* name;
  std::uint32_t bytes;
};

// Program a full random image into the four parts of type t, then read each of the
// sockets (1 to 4) back into a cleared buffer.
void program_and_read_back_whole(const WholeType& t) {
  SCOPED_TRACE(t.name);
  ProgramRun run("eeprom-28c256");
  run.opens_own_bus = true;
  run.keys.set_idle_polls(10'000'000);
  std::vector<std::uint8_t> image(t.bytes);
  std::mt19937 random(t.bytes);
  for (std::uint8_t& b : image) b = std::uint8_t(random());
  // Key 3: the bytes of the buffer that differ from the image, then a cleared buffer.
  std::vector<std::uint32_t> differ;
  run.before_run = [&](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [&image](shell::Program& q) {
      for (std::uint32_t a = 0; a < image.size(); ++a) q.buffers().main.WriteToBuffer(image[a], a);
    });
    p.set_menu(shell::MenuAction::Save, [&](shell::Program& q) {
      std::uint32_t n = 0;
      for (std::uint32_t a = 0; a < image.size(); ++a) {
        n += q.buffers().main.ReadBuffer(a) != image[a];
        q.buffers().main.WriteToBuffer(0x00, a);
      }
      differ.push_back(n);
    });
  };
  std::string keys = select(t.maker, t.type) + "2PY\x1b" "3";
  for (int s = 1; s <= 4; ++s) keys += "R" + std::to_string(s) + "\x1b" "3";
  run.keys.text(keys);
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(1, 40, 46 + int(std::strlen(t.name))), std::string("*TYPE: ") + t.name);
  EXPECT_EQ(differ, std::vector<std::uint32_t>(5, 0)) << "the image loaded, then sockets 1 to 4 read";
}


// The types whose rows and parts come from their data sheets: auto on four parts over a
// short zone for each, a full random image for one of each wiring and part kind.
const WholeType kSheetTypes[] = {
    {1, 1, "AT28C17", 0x800},          {1, 15, "AT28C64B", 0x2000},          {1, 9, "AT29C010/MC010", 0x20000},
    {1, 10, "AT29C512", 0x10000},      {1, 8, "AT29C257", 0x8000},           {6, 1, "28C17A/HC17", 0x800},
    {6, 2, "28C64/A", 0x2000},         {2, 0, "CAT28C16A/AI", 0x800},        {2, 2, "CAT28C17A/AI", 0x800},
    {2, 4, "CAT28C64B/BI", 0x2000},    {2, 6, "CAT28C65B/BI", 0x2000},       {2, 7, "CAT28C256/I", 0x8000},
    {2, 10, "CAT28F010/I", 0x20000},   {0, 5, "28F020", 0x40000},            {5, 8, "28F020", 0x40000},
    {5, 7, "28F010/A28F010", 0x20000}, {5, 6, "28F512/A28F512", 0x10000},    {18, 0, "DS1220AB/AD/DS1642", 0x800},
    {18, 1, "DS1225AB/AD/D/E/Y", 0x2000}, {18, 2, "DS1230Y/AB", 0x8000},     {18, 3, "DS1245Y/AB", 0x20000},
    {16, 5, "M28F101", 0x20000},       {16, 11, "MK48Z08/18", 0x2000},       {16, 8, "M28C64C", 0x2000},
    {4, 2, "HN58C256", 0x8000},        {26, 1, "W29EE011", 0x20000},         {19, 5, "TMS28F010", 0x20000},
    {0, 3, "28F512", 0x10000}, {2, 8, "CAT28F512/I", 0x10000}, {2, 12, "CAT28F020/I", 0x40000},
    {16, 6, "M28F512", 0x10000}, {4, 1, "HN58C65", 0x2000}, {18, 17, "DS1243Y/DS1643", 0x2000},
    {6, 3, "28C04A", 0x200}, {6, 0, "28C16A/HC16", 0x800},
};

// One type of each part class that has a default part.
// The 29F040 is the one type with A18 on pin 1; its four parts are programmed once and
// read back in one case (a case a socket would program all four again for each).
const WholeType kClassTypes[] = {
    {0, 12, "29F040", 0x80000},       // JEDEC flash, 512 KB in 64 KB sectors
    {16, 0, "MK48Z02B/12B", 0x800},   // NV SRAM, 24 pins
    {18, 14, "DS1645Y/AB", 0x20000},  // NV SRAM, the 32-pin SRAM pinout
};

class PartClass : public testing::TestWithParam<WholeType> {};
TEST_P(PartClass, TakesAFullRandomImageAndReadsItBack) { program_and_read_back_whole(GetParam()); }

class SheetType : public testing::TestWithParam<WholeType> {};
class SheetWiring : public testing::TestWithParam<WholeType> {};

TEST_P(SheetType, RunsAutoOnFourParts) {
  const WholeType& t = GetParam();
  GangRun g;
  g.run.keys.text(select(t.maker, t.type) + "2AY");
  g.finish();
  EXPECT_EQ(g.at(1, 40, 7 + int(std::strlen(t.name))), std::string("*TYPE: ") + t.name);
  // Every step the type's auto runs (erase or blank check, program, protect, verify)
  // passes on every socket, verify among them.
  bool verified = false;
  for (int row = 17; row < 22; ++row) {
    const std::string step = g.at(row, 1, 9);
    if (step == "         ") continue;
    verified = verified || step == "Verify  :";
    const bool command = step == "Reset   :" || step == "Protect :";  // told in their own case
    for (int s = 0; s < 4; ++s)
      EXPECT_EQ(g.at(row, kColumns[s], 17), command ? "        Ok       " : "        OK       ") << step << " " << s;
  }
  EXPECT_TRUE(verified);
}

TEST_P(SheetWiring, TakesAFullRandomImageAndReadsItBack) { program_and_read_back_whole(GetParam()); }

// One type of each wiring and part kind the types from data sheets bring.
std::vector<WholeType> one_per_wiring() {
  std::vector<WholeType> types;
  for (const char* name : {"AT28C17", "CAT28C16A/AI", "28C04A", "AT28C64B", "AT29C257", "AT29C512", "DS1245Y/AB", "TMS28F010"})
    for (const WholeType& t : kSheetTypes)
      if (std::strcmp(t.name, name) == 0) types.push_back(t);
  return types;
}

std::string sheet_type_name(const testing::TestParamInfo<WholeType>& info) {
  std::string name = std::to_string(info.param.maker) + "_" + std::to_string(info.param.type) + "_";
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}
INSTANTIATE_TEST_SUITE_P(Eeprom28c256Program, PartClass, testing::ValuesIn(kClassTypes), sheet_type_name);
INSTANTIATE_TEST_SUITE_P(Eeprom28c256Program, SheetType, testing::ValuesIn(kSheetTypes), sheet_type_name);
INSTANTIATE_TEST_SUITE_P(Eeprom28c256Program, SheetWiring, testing::ValuesIn(one_per_wiring()), sheet_type_name);

}  // namespace
