// The FPLS, FPLA and PLA drivers of pls105-fpls, pls100-fpla and plhs473-pla on their
// simulated parts: round trips, the addressing that matters, failures and security.
#include <gtest/gtest.h>

#include <string>

#include "../console/console_rig.hpp"
#include "fuse_link_rig.hpp"
#include "plhs473/module.hpp"
#include "pls100/module.hpp"
#include "pls105/module.hpp"
#include "plhs473/port_profile.hpp"
#include "pls100/port_profile.hpp"
#include "pls105/port_profile.hpp"

namespace {

using fuse_link_test::AddressedRig;
using fuse_link_test::half_blown;
using pls105::Part;

// The base is built first, so port and work exist when links takes them. Keep type declared before
// links: members are initialized in declaration order and links is built from type.
struct FplsRig : AddressedRig {
  FplsRig(Part part, const std::string& chip)
      : AddressedRig("pls105-fpls", pls105::port_profile(), chip), type(pls105::fpls_type(part)), links(*port, work, type) {}
  const pls105::FplsType& type;
  pls105::FplsLinks links;
};

struct Case {
  Part part;
  const char* chip;
};
// Tests also pick entries by position: 2, 3 and 4 are the parts of the security test, so a new
// entry belongs at the end.
constexpr Case kFpls[] = {{Part::Pls105, "pls105"},
                          {Part::Tib82s105, "tib82s105"},
                          {Part::Plus105, "plus105"},
                          {Part::Plus405, "plus405"},
                          {Part::Plc415, "plc415"}};

TEST(Fpls, HalfBlownMapProgramsVerifiesAndReadsBackOnEveryType) {
  for (const Case& c : kFpls) {
    FplsRig r(c.part, c.chip);
    const std::uint32_t n = r.type.fuses();
    const std::string map = half_blown(n);
    r.load(map);
    ASSERT_EQ(r.links.blankop(), 0) << c.chip;
    ASSERT_EQ(r.links.progop(), 0) << c.chip;
    for (std::uint32_t f = 0; f < n; ++f) ASSERT_EQ(r.chip->blown(int(f)), map[f] == '1') << c.chip << " fuse " << f;
    EXPECT_EQ(r.links.verifyop(), 0) << c.chip;
    // Both images are cleared first, so the comparison with the map can pass only if readop itself
    // wrote the blown fuses into work.
    r.load(std::string(n, '0'));
    r.links.readop();
    EXPECT_EQ(r.image(r.work, n), map) << c.chip;
    EXPECT_NE(r.links.blankop(), 0) << c.chip;
  }
}

TEST(Fpls, FuseCountsAndThePlc415PackedRows) {
  EXPECT_EQ(pls105::fpls_type(Part::Pls105).fuses(), 3553u);
  EXPECT_EQ(pls105::fpls_type(Part::Plus405).fuses(), 5410u);
  EXPECT_EQ(pls105::fpls_type(Part::Plc415).fuses(), 5751u);
  const auto tables = pls105::type_tables();
  const fuselink::LinkTypeRow* plc = tables.row(0, 3);
  ASSERT_TRUE(plc);
  EXPECT_EQ(plc->fuses(), 5751u);
  // The first 64 rows fill 64 * 86 = 5504 fuses. The next rows are shorter: 5504 + 3 * 52 = 5660,
  // and one more row of 52 ends the array at 5712. The last 39 of the 5751 fuses lie beyond it.
  EXPECT_EQ(plc->row_start(64), 5504u);
  EXPECT_EQ(plc->row_start(67), 5660u);
  EXPECT_EQ(plc->array_end(), 5712u);
  EXPECT_STREQ(tables.row(1, 0)->name, "TIB82S105A/B");
}

TEST(Fpls, ModeAProgramsOrColumn45LastWithCode28) {
  FplsRig r(Part::Pls105, "pls105");
  EXPECT_EQ(pls105::mode_a_column_code(45), 28);
  EXPECT_EQ(pls105::mode_a_column_code(46), 0);
  EXPECT_EQ(pls105::mode_a_column_code(0), 64);
  EXPECT_FALSE(pls105::mode_a_column_code(74));
  const auto order = r.links.order();
  EXPECT_EQ(order[44].line, 44);
  EXPECT_EQ(order[45].line, 46);
  EXPECT_EQ(order[73].line, 45);
  std::string map(3553, '0');
  map[45] = map[46] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  ASSERT_EQ(r.chip->pulse_log().size(), 2u);
  EXPECT_EQ(r.chip->pulse_log()[0].fuse, 46);
  EXPECT_EQ(r.chip->pulse_log()[1].fuse, 45);
}

TEST(Fpls, Plus405PresetResetFusesReachTheirTermAndColumnCodes) {
  EXPECT_EQ(pls105::plus_column_code(Part::Plus405, 94), 118);
  EXPECT_EQ(pls105::plus_column_code(Part::Plus405, 102), 136);
  EXPECT_FALSE(pls105::plus_column_code(Part::Plus405, 120));
  EXPECT_FALSE(pls105::plus_column_code(Part::Plus105, 77));
  FplsRig r(Part::Plus405, "plus405");
  // The map's last 32 fuses start at 5410 - 32 = 5378. The last 32 entries of the order are
  // checked at the same offsets: 8 gives term 68, 16 gives term 70.
  const auto order = r.links.order();
  EXPECT_EQ(order[order.size() - 32 + 8].term, 68);
  EXPECT_EQ(order[order.size() - 32 + 16].term, 70);
  std::string map(5410, '0');
  map[5378 + 8] = map[5378 + 16] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  EXPECT_TRUE(r.chip->blown(5386));
  EXPECT_TRUE(r.chip->blown(5394));
  EXPECT_EQ(r.chip->fixed_blown(), 2 + 16 + 16 + 8) << "every fixed link of the PLUS405";
}

TEST(Fpls, AllIntactMapPulsesOnlyThePlusFixedLinks) {
  for (const Case& c : kFpls) {
    FplsRig r(c.part, c.chip);
    // Nothing is loaded, because the rig starts with work filled with '0', which means every fuse
    // intact.
    ASSERT_EQ(r.links.progop(), 0) << c.chip;
    const bool plus = c.part == Part::Plus105 || c.part == Part::Plus405;
    EXPECT_EQ(r.chip->pulse_log().empty(), !plus) << c.chip;
    // The plus types have been pulsed by now, yet must still count as blank: blankop does not
    // report their fixed links.
    EXPECT_EQ(r.links.blankop(), 0) << c.chip;
  }
}

TEST(Fpls, LinkThatNeverBlowsEndsAfterTenPulsesWithItsGroup) {
  // One fuse that refuses to blow, with the progop result, err_term and err_fuse expected for it.
  // The chip string names it by row and offset, the map by its flat number: 3.50 is 3 * 74 + 50 =
  // 272.
  struct Stuck {
    Part part;
    const char* chip;
    std::uint32_t fuse;
    int code, term, line;
  };
  const Stuck cases[] = {{Part::Pls105, "pls105:blank+stuck=3.50", 3 * 74 + 50, 1, 3, 50},
                         {Part::Pls105, "pls105:blank+stuck=48.0", 3552, 3, 0, 0},
                         {Part::Plus405, "plus405:blank+stuck=64.0", 5376, 2, 69, 0},
                         {Part::Plus405, "plus405:blank+stuck=64.7", 5383, 4, 70, 5},
                         {Part::Plc415, "plc415:blank+stuck=66.5", 5608 + 5, 1, 66, 5},
                         {Part::Plc415, "plc415:blank+stuck=68.34", 5744 + 2, 5, 0, 2}};
  for (const Stuck& s : cases) {
    FplsRig r(s.part, s.chip);
    std::string map(r.type.fuses(), '0');
    map[s.fuse] = '1';
    r.load(map);
    EXPECT_EQ(r.links.progop(), s.code) << s.chip;
    EXPECT_EQ(r.links.err_term, s.term) << s.chip;
    EXPECT_EQ(r.links.err_fuse, s.line) << s.chip;
    EXPECT_EQ(r.chip->pulses(int(s.fuse)), 10) << s.chip;
  }
}

TEST(Fpls, SecurityOnThePartsThatHaveIt) {
  for (const Case& c : {kFpls[2], kFpls[3], kFpls[4]}) {
    FplsRig r(c.part, c.chip);
    const std::string map = half_blown(r.type.fuses());
    r.load(map);
    ASSERT_EQ(r.links.progop(), 0) << c.chip;
    EXPECT_EQ(r.links.securityop(), 0) << c.chip;
    EXPECT_TRUE(r.chip->secured()) << c.chip;
  }
  // A PLC415 that no longer matches the work image proves nothing: not secured, no blow.
  FplsRig plc(Part::Plc415, "plc415");
  // The images are loaded but progop is not run, so the part is still blank and differs from work.
  plc.load(half_blown(5751));
  EXPECT_EQ(plc.links.securityop(), 1);
  EXPECT_FALSE(plc.chip->secured());
  EXPECT_EQ(plc.links.pulses_given(), 0);
}

TEST(Fpls, ErrorReportsNameTheFailingGroup) {
  console_test::Rig s("pls105-fpls");
  s.detected();
  // The text starts one row below the row passed in. Code 4 takes its second line from the link
  // number: 5 prints as RESET, 4 as PRESET. Code 1 prints term and line with three digits.
  pls105::error_at_pls105(s.con, 13, 41, 5, 0, 2);
  EXPECT_EQ(s.text(14, 41, 21), "  Error at FCS1 fuse ");
  pls105::error_at_pls105(s.con, 13, 41, 4, 0, 5);
  EXPECT_EQ(s.text(14, 41, 28), " Error at PRESET/RESET fuse ");
  EXPECT_EQ(s.text(15, 41, 16), " RESET FUSE : 5 ");
  pls105::error_at_pls105(s.con, 16, 41, 4, 0, 4);
  EXPECT_EQ(s.text(18, 41, 17), " PRESET FUSE : 4 ");
  pls105::error_at_pls105(s.con, 19, 41, 1, 3, 50);
  EXPECT_EQ(s.text(20, 41, 19), " Colume term : 003 ");
  EXPECT_EQ(s.text(21, 41, 18), " Row    line : 050");
}

// --- PLS100

struct P100Rig : AddressedRig {
  explicit P100Rig(const std::string& chip = "pls100") : AddressedRig("pls100-fpla", pls100::port_profile(), chip), links(*port, work) {}
  pls100::Pls100Links links;
};

TEST(Pls100, HalfBlownMapRoundTripsOnBothProgrammerModels) {
  for (bool earlier : {false, true}) {
    P100Rig r;
    r.port->io.is_tm300 = earlier ? 1 : 0;
    // The map must blow at least one polarity link, or the final blankop would return 1 instead of
    // 2, as in the next test.
    const std::string map = half_blown(pls100::kFuses, 11);
    r.load(map);
    ASSERT_EQ(r.links.blankop(), 0);
    ASSERT_EQ(r.links.progop(), 0) << earlier;
    for (std::uint32_t f = 0; f < pls100::kFuses; ++f) ASSERT_EQ(r.chip->blown(int(f)), map[f] == '1') << f;
    EXPECT_EQ(r.links.verifyop(), 0);
    r.load(std::string(pls100::kFuses, '0'));
    r.links.readop();
    EXPECT_EQ(r.image(r.work, pls100::kFuses), map);
    EXPECT_EQ(r.links.blankop(), 2) << "the outputs show the blown polarity links first";
  }
}

TEST(Pls100, MapWithoutPolarityFusesSkipsThePolarityStep) {
  P100Rig r;
  std::string map = half_blown(pls100::kFuses, 3);
  for (std::uint32_t i = pls100::kPolarity; i < pls100::kFuses; ++i) map[i] = '0';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  for (const auto& p : r.chip->pulse_log()) ASSERT_LT(p.fuse, int(pls100::kPolarity));
  EXPECT_EQ(r.links.verifyop(), 0);
  EXPECT_EQ(r.links.blankop(), 1) << "polarity intact: the outputs read 00h, the array is not blank";
}

TEST(Pls100, FailuresNameTheLinkOrTheOutput) {
  struct Stuck {
    const char* chip;
    std::uint32_t fuse;
    int code, term, line;
  };
  // Each term has 40 links, so 5.17 is 5 * 40 + 17 = 217. The polarity links follow at 48 * 40 =
  // 1920: 48.6 is fuse 1926, reported as code 2, term 0, output 6.
  const Stuck cases[] = {{"pls100:blank+stuck=5.17", 5 * 40 + 17, 1, 5, 17},
                         {"pls100:blank+stuck=7.36", 7 * 40 + 36, 1, 7, 36},
                         {"pls100:blank+stuck=48.6", 1926, 2, 0, 6}};
  for (const Stuck& s : cases) {
    P100Rig r(s.chip);
    std::string map(pls100::kFuses, '0');
    map[s.fuse] = '1';
    r.load(map);
    EXPECT_EQ(r.links.progop(), s.code) << s.chip;
    EXPECT_EQ(r.links.err_term, s.term) << s.chip;
    EXPECT_EQ(r.links.err_fuse, s.line) << s.chip;
    EXPECT_EQ(r.chip->pulses(int(s.fuse)), 10) << s.chip;
  }
}

// --- PLHS473

struct PhRig : AddressedRig {
  explicit PhRig(const std::string& chip = "plhs473") : AddressedRig("plhs473-pla", plhs473::port_profile(), chip), links(*port, work) {}
  plhs473::Plhs473Links links;
};

TEST(Plhs473, HalfBlownMapRoundTrips) {
  PhRig r;
  const std::string map = half_blown(plhs473::kFuses, 5);
  r.load(map);
  ASSERT_EQ(r.links.blankop(), 0);
  ASSERT_EQ(r.links.progop(), 0);
  for (std::uint32_t f = 0; f < plhs473::kFuses; ++f) ASSERT_EQ(r.chip->blown(int(f)), map[f] == '1') << f;
  EXPECT_EQ(r.links.verifyop(), 0);
  r.load(std::string(plhs473::kFuses, '0'));
  r.links.readop();
  EXPECT_EQ(r.image(r.work, plhs473::kFuses), map);
}

TEST(Plhs473, SecondPulseIsFiveCountsLonger) {
  // This fuse, 2 * 62 + 9 = 133, survives the first pulse and blows on the second, so the log
  // holds exactly the two widths to compare.
  PhRig r("plhs473:blank+slow=2.9");
  std::string map(plhs473::kFuses, '0');
  map[2 * 62 + 9] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  const auto& log = r.chip->pulse_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].width_ns - log[0].width_ns, plhs473::kLongerCounts * plhs473::kCountNs);
  EXPECT_GE(log[0].width_ns, plhs473::kPulseFloorNs);
}

TEST(Plhs473, ArrayFailureStopsBeforeThePolarityPass) {
  PhRig r("plhs473:blank+stuck=4.20");
  std::string map(plhs473::kFuses, '0');
  map[4 * 62 + 20] = '1';
  // This polarity link is chosen too, so finding it intact at the end shows that progop returned
  // on the array failure.
  map[plhs473::kPolarity + 9] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), 1);
  EXPECT_EQ(r.links.err_term, 4);
  EXPECT_EQ(r.links.err_fuse, 20);
  EXPECT_EQ(r.chip->pulses(4 * 62 + 20), 2);
  EXPECT_FALSE(r.chip->blown(int(plhs473::kPolarity + 9)));
}

TEST(Plhs473, PolarityFailureIsNamedByItsOutput) {
  PhRig r("plhs473:blank+stuck=24.9");
  std::string map(plhs473::kFuses, '0');
  map[plhs473::kPolarity + 9] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), plhs473::kPolarityLink);
  EXPECT_EQ(r.links.err_fuse, 9);
  console_test::Rig s("plhs473-pla");
  s.detected();
  // Unlike the PLS105 report, this text starts on the row passed in. The link number selects the
  // output name: 9 prints XB, 0 prints X8.
  plhs473::error_at_plhs473(s.con, 13, 41, plhs473::kPolarityLink, 0, 9);
  EXPECT_EQ(s.text(13, 41, 30), " Error at polarity fuse of XB ");
  plhs473::error_at_plhs473(s.con, 14, 41, plhs473::kPolarityLink, 0, 0);
  EXPECT_EQ(s.text(14, 41, 30), " Error at polarity fuse of X8 ");
}

TEST(Plhs473, SecurityIsRefusedWithoutDrivingThePart) {
  PhRig r;
  EXPECT_EQ(r.links.securityop(), plhs473::kSecurityCodeMissing);
  EXPECT_TRUE(r.chip->pulse_log().empty());
  // All 17 latches from E5h to F5h must read zero after the refusal, so nothing was left driven.
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(r.programmer.latch(std::uint8_t(code)), 0x00) << code;
  EXPECT_FALSE(plhs473::column_code(73));
  EXPECT_EQ(plhs473::column_code(63), 14);
}

}  // namespace
