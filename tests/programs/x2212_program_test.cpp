// x2212-novram whole on a simulated X2212: a program pass ends with one STORE, a verify
// recalls the EEPROM first, ESC or a nibble that does not read back leaves the EEPROM as
// it was, blank parts read 0Fh, reads store nibbles, and the compare masks the high nibble.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/memory/x2212.hpp"

namespace {

using sim::chips::X2212;

// The run starts on the first type, the X2210; keys "T1" select the X2212.
struct NovramRun : frame_test::PartRun<X2212> {
  explicit NovramRun(const std::string& chip = "x2212", int byte = -1)
      : PartRun("x2212-novram", sim::chips::make_x2212(chip), byte, 3) {
    EXPECT_TRUE(part) << chip;
  }
};

std::vector<std::uint8_t> random_bytes(std::size_t n) {
  std::mt19937 random(3);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i < n; ++i) bytes.push_back(std::uint8_t(random() & 0xFF));
  return bytes;
}

TEST(X2212Program, ProgramStoresOnceAndVerifiesTheRecalledEeprom) {
  NovramRun n;
  n.run_keys("T1\r2PY");
  EXPECT_EQ(n.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(n.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(n.at(8, 72, 4), "00FF");
  EXPECT_EQ(n.part->stores(), 1);
  EXPECT_EQ(n.part->recalls(), 1) << "the verify recalls the EEPROM first";
  const std::vector<std::uint8_t> image = random_bytes(256);
  for (std::uint32_t a = 0; a < 256; ++a) ASSERT_EQ(n.part->eeprom(a), image[a] & 0x0F) << a;
  n.expect_unpowered();
}

TEST(X2212Program, EscDuringProgrammingSendsNoStoreAndVerifyFindsTheOldEeprom) {
  NovramRun n;
  n.run.keys.text("T1\r2P");
  n.run.keys.text("Y");
  n.run.keys.typed_ahead(platform::keys::Esc);
  n.run_keys("\rVY");
  EXPECT_EQ(n.part->stores(), 0);
  EXPECT_EQ(n.at(13, 41, 20), "Verify error at 0000") << "the EEPROM is still blank";
  for (std::uint32_t a = 0; a < 256; ++a) ASSERT_EQ(n.part->eeprom(a), 0x0F) << a;
  n.expect_unpowered();
}

TEST(X2212Program, ANibbleThatDoesNotReadBackStopsThePassWithoutStore) {
  NovramRun n("x2212+stuck=0x20.2", 0x00);
  n.run_keys("T1\r2PY");
  EXPECT_EQ(n.at(13, 41, 24), "Program error ! at 0020 ");
  EXPECT_EQ(n.part->stores(), 0);
  EXPECT_EQ(n.part->eeprom(0), 0x0F);
}

TEST(X2212Program, BlankPartsReadFHexAndReadsStoreNibbles) {
  NovramRun n("x2210");
  n.run_keys("BY\rRY");
  EXPECT_EQ(n.at(13, 41, 5), " OK !") << "blank check";
  const console::Buffer& b = n.run.program->buffers().main;
  for (std::uint32_t a = 0; a < 64; ++a) ASSERT_EQ(b.ReadBuffer(a), 0x0F) << a;

  NovramRun programmed;
  programmed.part->set_eeprom(0x11, 0x03);
  programmed.run_keys("T1\rBY");
  EXPECT_EQ(programmed.at(13, 41, 25), "Blank check error at 0011");
}

// Even: the nibbles of the even buffer bytes at consecutive device addresses; the
// compare takes only the low nibble of each buffer byte.
TEST(X2212Program, EvenBytesToConsecutiveAddressesAndTheCompareMasksTheHighNibble) {
  NovramRun n;
  n.run_keys("T1\r2Z0\r1FF\r0\r\rPE\rCE");
  const std::vector<std::uint8_t> image = random_bytes(512);
  for (std::uint32_t a = 0; a < 256; ++a) ASSERT_EQ(n.part->eeprom(a), image[2 * a] & 0x0F) << a;
  EXPECT_EQ(n.at(13, 41, 5), " OK !") << "compare";
}

}  // namespace
