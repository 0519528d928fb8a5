// cdp18u42-prom whole on a simulated CDP18U42: auto over the whole zone, the even and odd
// halves of a 16-bit image, one pulse a byte and none after a byte that did not take,
// the blank check, read, verify and compare with their keys, and ESC.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/memory/cdp18u42.hpp"

namespace {

using sim::chips::Cdp18u42;

struct CdpRun : frame_test::PartRun<Cdp18u42> {
  explicit CdpRun(const std::string& chip = "cdp18u42", int byte = -1)
      : PartRun("cdp18u42-prom", sim::chips::make_cdp18u42(chip), byte, 7) {
    EXPECT_TRUE(part) << chip;
  }
};

std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < n; ++i) bytes.push_back(std::uint8_t(random() & 0xFF));
  return bytes;
}

TEST(Cdp18u42Program, AutoBlankChecksProgramsAndVerifiesOnePulseAByte) {
  CdpRun c;
  c.run_keys("2AY");
  EXPECT_EQ(c.at(10, 45, 9), "   AUTO :");
  EXPECT_EQ(c.at(12, 41, 22), "Blank checking now... ");
  EXPECT_EQ(c.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(c.at(14, 41, 19), "Programming now... ");
  EXPECT_EQ(c.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(c.at(16, 41, 17), "Verifying now... ");
  EXPECT_EQ(c.at(17, 41, 6), " OK ! ");
  EXPECT_EQ(c.at(8, 72, 4), "00FF") << "the last address programmed";
  const std::vector<std::uint8_t> image = random_bytes(256);
  for (std::uint32_t a = 0; a < 256; ++a) {
    ASSERT_EQ(c.part->byte(a), image[a]) << a;
    ASSERT_EQ(c.part->pulses_at(a), 1) << a;
  }
  c.expect_unpowered();
}

// A bit that does not take stops programming at its address: no second pulse, and no
// pulse for the bytes after it.
TEST(Cdp18u42Program, ACellThatDoesNotTakeItsPulseStopsProgrammingThere) {
  CdpRun c("cdp18u42+stuck=0x10.3", 0xFF);
  c.run_keys("2PY");
  EXPECT_EQ(c.at(13, 41, 24), "Program error ! at 0010 ");
  EXPECT_EQ(c.part->pulses_at(0x10), 1);
  EXPECT_EQ(c.part->pulses_at(0x0F), 1);
  EXPECT_EQ(c.part->pulses_at(0x11), 0);
  EXPECT_EQ(c.part->byte(0x10), 0xF7);
  c.expect_unpowered();

  CdpRun a("cdp18u42+stuck=0x10.3", 0xFF);
  a.run_keys("2AY");
  EXPECT_EQ(a.at(15, 41, 22), "Program error at 0010 ");
  EXPECT_EQ(a.at(16, 41, 10), "          ") << "no verify after a failed program";
}

TEST(Cdp18u42Program, BlankCheckFailsAtTheFirstByteThatIsNotZero) {
  CdpRun c("cdp18u42+notblank=2A");
  c.run_keys("BY");
  EXPECT_EQ(c.at(10, 45, 22), "   BLANK CHECK device:");
  EXPECT_EQ(c.at(13, 41, 25), "Blank check error at 002A");
  c.expect_unpowered();

  CdpRun blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(13, 41, 5), " OK !");
}

// Even and odd: the device address runs from the device start one a step while the
// buffer index steps by two from the zone start (odd: one after it).
TEST(Cdp18u42Program, EvenAndOddTakeEveryOtherBufferByteOfA512ByteZone) {
  const std::vector<std::uint8_t> image = random_bytes(512);
  for (const char key : {'E', 'O'}) {
    SCOPED_TRACE(key);
    CdpRun c;
    c.run_keys(std::string("2Z0\r1FF\r0\r\rP") + key);
    EXPECT_EQ(c.at(12, 41, 34), key == 'E' ? "Programming from even buff. addr. " : "Programming from odd buff. addr.  ");
    EXPECT_EQ(c.at(13, 41, 6), " OK ! ");
    EXPECT_EQ(c.at(15, 41, 6), " OK ! ");
    for (std::uint32_t a = 0; a < 256; ++a) ASSERT_EQ(c.part->byte(a), image[2 * a + (key == 'O')]) << a;
  }
}

// The part's bytes read into the odd buffer bytes of a 512-byte zone verify and compare
// there.
TEST(Cdp18u42Program, ReadIntoTheOddBytesThenVerifyAndCompareThem) {
  CdpRun c;
  c.run_keys("2PY\rZ0\r1FF\r0\r\rRO\rVO\rCO");
  const std::vector<std::uint8_t> loaded = random_bytes(512);
  const console::Buffer& b = c.run.program->buffers().main;
  for (std::uint32_t k = 0; k < 256; ++k) {
    ASSERT_EQ(b.ReadBuffer(2 * k), loaded[2 * k]) << k;
    ASSERT_EQ(b.ReadBuffer(2 * k + 1), loaded[k]) << k;
  }
  EXPECT_EQ(c.at(12, 41, 30), "Comparing with odd buff. addr.");
  EXPECT_EQ(c.at(13, 41, 5), " OK !");
  c.expect_unpowered();
}

// The compare lists every difference of the zone, three a line: the part's address and
// byte, then the buffer's.
TEST(Cdp18u42Program, CompareListsEachDifference) {
  CdpRun c("cdp18u42+stuck=0x10.3", 0xFF);
  c.run_keys("2PY\rZ0\r1F\r0\r\rCY");
  EXPECT_EQ(c.run.row_text(0, 0, 9), "Error at :");
  EXPECT_EQ(c.run.row_text(3, 0, 65), "0010:F7 - (0010:FF) , 0011:00 - (0011:FF) , 0012:00 - (0012:FF) , ");
  EXPECT_EQ(c.run.row_text(4, 0, 21), "0013:00 - (0013:FF) , ");
  c.expect_unpowered();
}

}  // namespace
