// 82hs-prom and mb7100-prom whole on simulated fuse PROMs: program and verify with the
// screens' texts, an already blown fuse, the even and odd halves of an image in two parts,
// the registered parts' initialization-byte menu and fixed zone, the compare listing, and
// the cy7c27x listing's control-word line.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/memory/cy7c27x.hpp"
#include "sim/chips/memory/fuse_prom.hpp"

namespace {

using sim::chips::FusePromPart;

std::unique_ptr<FusePromPart> make_part(const std::string& d) {
  std::string error;
  auto p = sim::chips::make_fuse_prom(d, error);
  EXPECT_TRUE(p) << d << ": " << error;
  return p;
}

struct PromRun : frame_test::PartRun<FusePromPart> {
  PromRun(const char* deliverable, const std::string& chip, int byte = -1)
      : PartRun(deliverable, make_part(chip), byte, 5) {}
};

std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::mt19937 random(5);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < n; ++i) bytes.push_back(std::uint8_t(random() & 0xFF));
  return bytes;
}

TEST(FusePromProgram, An82hs191ProgramsAndVerifiesItsZone) {
  PromRun c("82hs-prom", "82hs191");
  c.run_keys("T3\r\r2PY");
  EXPECT_EQ(c.at(2, 48, 16), "82HS191/82LHS191");
  EXPECT_EQ(c.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(c.at(13, 41, 10), "Program ok");
  EXPECT_EQ(c.at(15, 41, 9), "Verify ok");
  EXPECT_EQ(c.at(8, 72, 4), "07FF");
  const std::vector<std::uint8_t> image = random_bytes(2048);
  for (std::uint32_t a = 0; a < 2048; ++a) ASSERT_EQ(c.part->cell(a), image[a]) << a;
  c.expect_unpowered();
}

TEST(FusePromProgram, AFuseAlreadyBlownEndsProgrammingAtItsAddress) {
  PromRun c("82hs-prom", "82hs191+blown=0x123.6", 0x7F ^ 0x40 ^ 0xFF);  // 0xC0: bit 6 to stay intact
  c.run_keys("T3\r\r2PY");
  EXPECT_EQ(c.at(13, 41, 23), "Program error ! at 0123");
  for (const sim::chips::BlowCycle& cycle : c.part->cycles()) ASSERT_LT(cycle.address, 0x123u);
  c.expect_unpowered();
}

// The zone 0-3FFh: E programs the even bytes into one MB7124, O the odd ones into another.
TEST(FusePromProgram, AnMb7124TakesTheEvenOrTheOddHalfOfA1KImage) {
  const std::vector<std::uint8_t> image = random_bytes(1024);
  for (const char key : {'E', 'O'}) {
    SCOPED_TRACE(key);
    PromRun c("mb7100-prom", "mb7124");
    c.run_keys(std::string("T5\r2Z0\r3FF\r0\r\rP") + key);
    EXPECT_EQ(c.at(12, 41, 33), key == 'E' ? "Programming from even buff. addr." : "Programming from odd buff. addr. ");
    EXPECT_EQ(c.at(13, 41, 10), "Program ok");
    EXPECT_EQ(c.at(15, 41, 9), "Verify ok");
    for (std::uint32_t a = 0; a < 512; ++a) ASSERT_EQ(c.part->cell(a), image[2 * a + (key == 'O')]) << a;
    c.expect_unpowered();
  }
}

// Key I of an 82HS187: "5" alone changes the high nibble only; 2 programs and verifies.
TEST(FusePromProgram, TheInitializationByteMenuEditsProgramsAndReads) {
  PromRun c("82hs-prom", "82hs187", 0x3C);
  c.run_keys("T4\r\r2I15\r2");
  EXPECT_EQ(c.at(10, 48, 23), " Program initial byte: ");
  EXPECT_EQ(c.at(16, 41, 38), " ** initial byte ($0400H) value: 5C **");
  EXPECT_EQ(c.at(19, 41, 10), "Program ok");
  EXPECT_EQ(c.at(21, 41, 9), "Verify ok");
  EXPECT_EQ(c.part->init_byte(), 0x5C);

  PromRun zone("82hs-prom", "82hs187");
  zone.run_keys("T4\r\rZ");
  EXPECT_EQ(zone.at(12, 41, 38), "MODIFY TARGET ZONE can not be Changed!");

  PromRun other("82hs-prom", "82hs191");
  other.run_keys("T3\r\rI");
  EXPECT_EQ(other.at(10, 41, 10), std::string(10, ' ')) << "no menu for the other types";
}

// The compare lists its differences three a line: the part's address and value, then
// the buffer's.
TEST(FusePromProgram, CompareListsDifferencesThreeALine) {
  PromRun c("82hs-prom", "82hs191+blown=0.0+blown=1.0+blown=2.0+blown=3.1", 0xFF);
  c.run_keys("T3\r\r2Z0\r1F\r0\r\rCY");
  EXPECT_EQ(c.run.row_text(0, 0, 9), "Error at :");
  EXPECT_EQ(c.run.row_text(3, 0, 65), "0000:FE - (0000:FF) , 0001:FE - (0001:FF) , 0002:FE - (0002:FF) , ");
  EXPECT_EQ(c.run.row_text(4, 0, 21), "0003:FD - (0003:FF) , ");
  c.expect_unpowered();
}

// cy7c27x-prom's device listing ends with the control word that the part holds.
TEST(FusePromProgram, TheCy7c27xListingEndsWithTheControlWord) {
  std::string error;
  frame_test::PartRun<sim::chips::Cy7c27x> c("cy7c27x-prom", sim::chips::make_cy7c27x("cy7c270", error), 0x12, 1);
  ASSERT_TRUE(c.part) << error;
  c.run_keys("D");
  EXPECT_EQ(c.at(22, 0, 6), "7FF0  ");
  EXPECT_EQ(c.at(23, 0, 25), "control word (8000): 0000");
  c.expect_unpowered();
}

}  // namespace
