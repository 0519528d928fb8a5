// The PALCE22V10 walking-column gang driver on the simulated PALCE22V10 parts: program
// and read back each type, the ID judge of the gang and of TEXTOOL 1, the erase series
// of the IDs read, security, and the sockets it leaves alone.

#include <gtest/gtest.h>

#include "gal22v10/palce_driver.hpp"
#include "gang22v10_rig.hpp"
#include "sim/chips/pld/palce22v10.hpp"

namespace {

using gal22v10::AmdType;
using gal22v10::kPalceGeometry;

struct Rig : gang22v10_rig::DriverRig<sim::chips::Palce22v10Gang, gal22v10::PalceDriver> {
  Rig(const std::string& chips, AmdType type)
      : DriverRig(
            sim::chips::make_palce22v10_gang(chips),
            [type](port::Port& p, console::Buffer& w) { return std::make_unique<gal22v10::PalceDriver>(p, type, w); },
            kPalceGeometry) {}
  std::string text(int row, int first, int length) const { return row_text(row, first, first + length - 1); }
  int pulses(int s) const { return gang->chip(s) ? gang->chip(s)->pulses() : 0; }
};

std::string random_map(unsigned seed) { return gang22v10_rig::random_fuses(seed, kPalceGeometry.fuse_count()); }

TEST(Palce22v10Driver, ProgramsEachTypeAndReadsEverySocketBack) {
  struct Case {
    const char* kind;
    AmdType type;
    const char* id;
  } cases[] = {{"hq", AmdType::HQ, "ID=0"}, {"z", AmdType::Z, "ID=2"}, {"h4", AmdType::H4, "ID=1"},
               {"q4", AmdType::Q4, "ID=1"}, {"hq5", AmdType::HQ5, "ID=1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string k = c.kind;
    Rig rig("palce22v10:" + k + "," + k + "," + k + "," + k, c.type);
    const std::string fuses = random_map(7);
    rig.put_image0(fuses);
    EXPECT_EQ(rig.program(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.text(13, 66 - 17 * s, 4), c.id) << s;
    EXPECT_EQ(rig.read(), 0);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.image(s), fuses) << "socket " << s;
  }
}

TEST(Palce22v10Driver, TheZPartGetsItsProductTermRow) {
  Rig rig("palce22v10:z", AmdType::Z);
  std::string fuses(std::size_t(kPalceGeometry.fuse_count()), '0');
  fuses[105 * 44 + 7] = '1';
  rig.put_image0(fuses);
  EXPECT_EQ(rig.program(), 0);
  for (int t = 0; t < 132; ++t) EXPECT_EQ(rig.gang->chip(0)->cell(57, t), t == 105) << t;
}

TEST(Palce22v10Driver, TheIdJudgeOfTheGangAndOfTextool1) {
  struct Case {
    const char* chips;
    AmdType type;
    int last;
    int result;  // of the check: 2 or the class
    std::vector<std::pair<int, std::string>> under;  // socket, text at row 13 ("ID=": column 66 - 17k, else 64 - 17k)
    std::string stop;                                // row 22
  } cases[] = {
      // Parts showing code 15 after the type's ID: left out, the others go on at class 4.
      {"palce22v10:h4,h4,hq,hq", AmdType::H4, 3, 4, {{0, "ID=1"}, {2, "ID different "}, {3, "ID different "}}, ""},
      {"palce22v10:h4,z", AmdType::H4, 3, 2, {{1, "ID=2"}}, "ID Code different ! Can't continue."},
      {"palce22v10:h4,hq,h4,h4", AmdType::H4, 3, 2, {}, "ID Code different ! Can't continue."},
      {"palce22v10:hq,hq,hq,hq", AmdType::HQ, 3, 3, {{3, "ID=0"}}, ""},
      {"palce22v10:hq+id=9", AmdType::HQ, 3, 2, {{0, "  ID error "}}, "ID Code different ! Can't continue."},
      {"palce22v10:z", AmdType::H4, 0, 2, {{0, "  ID error "}}, ""},
      {"palce22v10:q4", AmdType::Q4, 0, 4, {{0, "ID=1"}}, ""},
      // TEXTOOL 1 alone, at the levels of its ID: every other part must take them.
      {"palce22v10:hq,-,hq,hq", AmdType::HQ, 0, 3, {{0, "ID=0"}}, ""},
      {"palce22v10:hq,-,h4", AmdType::HQ, 0, 2, {{0, "ID=0"}}, "ID Code different ! Can't continue."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    Rig rig(c.chips, c.type);
    EXPECT_EQ(rig.read(c.last), c.result == 2 ? 2 : 0);
    if (c.result != 2) {
      EXPECT_EQ(rig.driver->voltage.number, c.result);
    }
    for (const auto& [s, text] : c.under)
      EXPECT_EQ(rig.text(13, (text.rfind("ID=", 0) == 0 ? 66 : 64) - 17 * s, int(text.size())), text) << s;
    EXPECT_EQ(rig.text(22, 1, int(c.stop.size())), c.stop);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.pulses(s), 0);
  }
}

TEST(Palce22v10Driver, AnEmptySocketShowingCode15IsLeftOut) {
  Rig rig("palce22v10:hq,-,hq,-", AmdType::HQ);
  rig.put_image0(random_map(9));
  EXPECT_EQ(rig.program(), 0);
  EXPECT_EQ(rig.driver->sockstat, (std::array<int, 4>{0, 2, 0, 2}));
  EXPECT_EQ(rig.text(13, 64 - 17, 11), "  ID error ");
  EXPECT_EQ(rig.read(), 0);
  EXPECT_EQ(rig.image(2), rig.image(0));
  Rig empty("palce22v10:-,-,-,-", AmdType::HQ);
  EXPECT_EQ(empty.program(), 2) << "no socket holds a part";
}

TEST(Palce22v10Driver, TheEraseSeriesFollowsTheIdsOfThisOperation) {
  // An H/Q part takes four rounds of a 250 ms and a 100 ms pulse; the H/4 part's 50 ms
  // pulse A would be too short for it (a breach fails the test).
  Rig rig("palce22v10:h4,h4", AmdType::H4);
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->erase(r); }), 0);
  EXPECT_EQ(rig.pulses(0), 2);
  Rig hq("palce22v10:hq", AmdType::HQ);
  EXPECT_EQ(hq.run(14, [&](device::SocketResults& r) { return hq.driver->erase(r); }), 0);
  EXPECT_EQ(hq.pulses(0), 8);
  EXPECT_NEAR(double(hq.gang->chip(0)->pulse_ns()) / 1e6, 4 * 350.0, 1.0);
}

TEST(Palce22v10Driver, SecurityHidesTheArrayOfTheSocketsNotSparedAndEraseClearsIt) {
  Rig rig("palce22v10:h4,h4,h4", AmdType::H4);
  rig.put_image0(random_map(4));
  EXPECT_EQ(rig.program(), 0);
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->secure(r, {false, true, false, false}); }),
            0);
  EXPECT_TRUE(rig.gang->chip(0)->secured());
  EXPECT_FALSE(rig.gang->chip(1)->secured()) << "a spared socket keeps its security cell";
  EXPECT_EQ(rig.read(), 0);
  EXPECT_EQ(rig.image(0).substr(0, 5808), std::string(5808, '1'));
  EXPECT_EQ(rig.image(1), random_map(4));
  EXPECT_EQ(rig.run(14, [&](device::SocketResults& r) { return rig.driver->erase(r); }), 0);
  EXPECT_EQ(rig.read(), 0);
  EXPECT_FALSE(rig.gang->chip(0)->secured());
  for (int s = 0; s < 3; ++s) EXPECT_EQ(rig.image(s), std::string(5828, '1')) << s;
}

}  // namespace
