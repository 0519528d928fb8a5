// The PML2852 / PML2552 driver on its simulated part: round trip, the word addressing,
// failures by area, security and the scan test.
#include <gtest/gtest.h>

#include <string>

#include "../console/console_rig.hpp"
#include "fuse_link_rig.hpp"
#include "pml/module.hpp"
#include "pml/port_profile.hpp"

namespace {

using fuse_link_test::half_blown;
using sim::chips::pml_word;

struct PmlRig : fuse_link_test::PmlRig {
  explicit PmlRig(const std::string& chip = "pml2852", const char* deliverable = "pml2852-pld")
      : fuse_link_test::PmlRig("pml2552-pld", pml::port_profile(), chip, 61440),
        driver(*port, work, std::string(deliverable) == "pml2552-pld" ? pml::pml2552() : pml::pml2852()) {}
  // A map with only the given fuses blown.
  void only(std::initializer_list<std::uint32_t> fuses) {
    std::string map(pml::kFuses, '0');
    for (std::uint32_t f : fuses) map[f] = '1';
    load(map);
  }
  pml::PmlDriver driver;
};

TEST(Pml, RandomMapProgramsVerifiesAndReadsBack) {
  PmlRig r;
  const std::string map = half_blown(pml::kFuses);
  r.load(map);
  ASSERT_EQ(r.driver.blankop(), 0);
  ASSERT_EQ(r.driver.progop(), 0);
  EXPECT_EQ(r.driver.verifyop(), 0);
  r.load(std::string(pml::kFuses, '0'));
  r.driver.readop();
  EXPECT_EQ(r.image(r.work, pml::kFuses), map);
  EXPECT_EQ(r.driver.blankop(), pml::kMainError);
  // Every word is written at most once a byte: 14 row codes x 258 columns x 2 bytes, 3 x
  // 22 CLOCK words and 3 CONFIGURATION words.
  EXPECT_LE(r.driver.words_written(), 14 * 258 * 2 + 3 * 22 + 3);
}

TEST(Pml, WordsCarryTheirFusesByRowCodeColumnCodeAndDataBit) {
  struct Case {
    std::initializer_list<std::uint32_t> fuses;
    std::uint32_t word;
    std::uint16_t data;
  };
  const Case cases[] = {
      {{0}, pml_word(2, 0x063), 0xFEFF},                                   // MAIN row 0, column 0
      {{12 * 258 + 5, 26 * 258 + 5}, pml_word(0, 0x068), 0xFDFF & 0xFBFF},  // rows 12 and 26: bits 9, 10
      {{98 * 258 + 257}, pml_word(1, 0x0C1), 0xFFFE},                      // row 98, last column
      {{198 * 258}, pml_word(3, 0x063), 0xFF7F},                           // row 198: (198-111) mod 14, bit 7
      {{pml::kClockStart, pml::kClockStart + 3 * 22}, pml_word(2, 0x809), 0x3FFF},  // CLOCK rows 0, 3
      {{pml::kConfigStart + 32, pml::kConfigStart + 39}, pml_word(0x13, 0x000), 0x7EFF},
      {{pml::kConfigStart + 16}, pml_word(0x12, 0x000), 0xFFFE},
  };
  for (const Case& c : cases) {
    PmlRig r;
    r.only(c.fuses);
    ASSERT_EQ(r.driver.progop(), 0);
    ASSERT_EQ(r.chip->pulse_log().size(), 1u);
    EXPECT_EQ(r.chip->pulse_log()[0].word, c.word) << std::hex << c.word;
    EXPECT_EQ(r.chip->pulse_log()[0].data, c.data) << std::hex << c.word;
    EXPECT_EQ(r.driver.verifyop(), 0);
  }
  PmlRig blank;
  blank.only({});
  EXPECT_EQ(blank.driver.progop(), 0);
  EXPECT_TRUE(blank.chip->pulse_log().empty());
}

TEST(Pml, AFuseThatWillNotBlowFailsVerifyWithItsAreaAndPlace) {
  struct Case {
    const char* chip;
    std::uint32_t fuse;
    int code, term, line;
  };
  const Case cases[] = {
      {"pml2852:blank+stuck=0x2063.8", 0, pml::kMainError, 0, 0},
      {"pml2852:blank+stuck=0x0068.10", 26 * 258 + 5, pml::kMainError, 26, 5},
      {"pml2852:blank+stuck=0x280D.12", pml::kClockStart + 9 * 22 + 7, pml::kClockError, 9, 7},
      {"pml2852:blank+stuck=0x11000.15", pml::kConfigStart + 15, pml::kConfigError, 15, 0},
  };
  for (const Case& c : cases) {
    PmlRig r(c.chip);
    r.only({c.fuse, pml::kConfigStart + 39});
    ASSERT_EQ(r.driver.progop(), 0) << c.chip;
    EXPECT_EQ(r.driver.verifyop(), c.code) << c.chip;
    EXPECT_EQ(r.driver.err_term, c.term) << c.chip;
    EXPECT_EQ(r.driver.err_fuse, c.line) << c.chip;
  }
  PmlRig slow("pml2852:blank+pulse=20");
  slow.only({100});
  slow.driver.progop();
  EXPECT_EQ(slow.driver.verifyop(), pml::kMainError);
}

TEST(Pml, ErrorReportNamesTheAreaAndItsPlace) {
  console_test::Rig s("pml2852-pld");
  s.detected();
  const auto at = [&s](int row, const std::string& text) { return s.text(row, 41, int(text.size())) == text; };
  pml::error_at_pml(s.con, 13, 41, pml::kMainError, 198, 257);
  EXPECT_TRUE(at(13, "  Error at MAIN AND ARRAY terms "));
  EXPECT_TRUE(at(14, "  Column term  : 198 "));
  EXPECT_TRUE(at(15, "  Row    line  : 257 "));
  pml::error_at_pml(s.con, 16, 41, pml::kClockError, 3, 7);
  EXPECT_TRUE(at(16, "  Error at CLOCK AND ARRAY terms "));
  EXPECT_TRUE(at(17, "  Column term  : 03 "));
  EXPECT_TRUE(at(18, "  Row    line  : 07 "));
  struct Config {
    int k;
    const char* line;
  };
  for (const Config& c : {Config{16, "  OUTPUT REGISTER NO.: 0 "}, Config{32, "  OUTPUT POLARITY NO.: 0 "},
                          Config{15, "  INPUT REGISTER NO.: 15 "}}) {
    pml::error_at_pml(s.con, 19, 41, pml::kConfigError, c.k, 0);
    EXPECT_TRUE(at(19, "  Error at CONFIGURATION terms "));
    EXPECT_TRUE(at(20, c.line)) << c.k;
  }
}

TEST(Pml, SecurityCountsOnlyWhenTheVerifyAfterItFails) {
  PmlRig r;
  const std::string map = half_blown(pml::kFuses, 3);
  r.load(map);
  ASSERT_EQ(r.driver.progop(), 0);
  EXPECT_EQ(r.driver.securityop(), 0);
  EXPECT_TRUE(r.chip->secured());
  EXPECT_NE(r.driver.verifyop(), 0);
  // A part that takes no security pulse (its pulses too short for it) stays readable:
  // the verify after the zero word reads the part, so it is reported not secured.
  PmlRig weak("pml2852:blank+pulse=20");
  weak.only({});
  EXPECT_EQ(weak.driver.securityop(), 1);
  EXPECT_FALSE(weak.chip->secured());
}

TEST(Pml, ScanTestAnswersByTypeAndABadChipFails) {
  EXPECT_EQ(PmlRig().driver.scan(), 0);
  EXPECT_EQ(PmlRig("pml2852:blank+id=33").driver.scan(), 1);
  EXPECT_EQ(PmlRig("pml2552", "pml2552-pld").driver.scan(), 0);
  EXPECT_EQ(PmlRig("pml2552:blank+id=E3", "pml2552-pld").driver.scan(), 1);
  // The other type's answer is a bad chip.
  EXPECT_EQ(PmlRig("pml2852", "pml2552-pld").driver.scan(), 1);
}

TEST(Pml, Pml2552ProgramsAndVerifiesAtItsOwnLevels) {
  PmlRig r("pml2552", "pml2552-pld");
  const std::string map = half_blown(pml::kFuses, 11);
  r.load(map);
  ASSERT_EQ(r.driver.progop(), 0);
  EXPECT_EQ(r.driver.verifyop(), 0);
}

TEST(Pml, EveryTableIndexIsChecked) {
  EXPECT_EQ(pml::row_code(0), 2);
  EXPECT_EQ(pml::row_code(213), 0x14);
  EXPECT_FALSE(pml::row_code(214));
  EXPECT_FALSE(pml::row_code(-1));
  EXPECT_EQ(pml::column_code(0), 0x063);
  EXPECT_EQ(pml::column_code(280), 0x000);
  EXPECT_FALSE(pml::column_code(281));
  EXPECT_FALSE(pml::fuse_site(pml::kFuses));
}

}  // namespace
