// The MACH JEDEC files: the writer's layout (QF without the electrical fuses, the series-2
// block halves, the E field broken after every 12th fuse, C before U), and the reader's
// right-aligned E and U fields in their forms, storing nothing beyond the type's fuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mach/jtag_paths.hpp"
#include "mach/module.hpp"

namespace {

std::vector<std::uint8_t> map_of(int type, std::uint8_t fill) {
  return std::vector<std::uint8_t>((mach::geometry(type).buffer_fuses + 7) / 8 + 4, fill);
}

TEST(MachJedec, TheWriterKeepsTheLayoutOfEachSeries) {
  auto m231 = map_of(7, 0x00);
  mach::FuseBits{m231}.set(36864 + 127, true);
  const std::string f231 = mach::jedec_text(7, m231);
  EXPECT_EQ(f231.rfind("\x02\nMACH231\nFuse map produced by universal device programmer*\nQF36864*\nL00000 ", 0), 0u);
  const std::string e = "E" + std::string(12, '0');
  const auto at = f231.find("\nE");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(f231.substr(at + 1, 14), e + "\n");
  EXPECT_NE(f231.find("\n 00000001*\nC"), std::string::npos) << "the last E line holds the remaining 8 fuses";
  EXPECT_EQ(f231.find("\nU"), std::string::npos);

  auto m465 = map_of(9, 0xFF);
  const std::string f465 = mach::jedec_text(9, m465);
  EXPECT_NE(f465.find("\nL08568 1111*\nL08572 11111111111111*\n"), std::string::npos);
  EXPECT_NE(f465.find("\nL08796 " + std::string(68, '1') + "*\n"), std::string::npos);
  EXPECT_NE(f465.find("\nL14916 1111*\nL14920 "), std::string::npos);
  const auto c = f465.find("\nC");
  ASSERT_NE(c, std::string::npos);
  EXPECT_EQ(f465.substr(c + 7, 35), "\nU" + std::string(32, '1') + "*");
  EXPECT_EQ(f465.back(), '\n');
  EXPECT_EQ(f465[f465.size() - 2], '\r') << "ETX and the transmission checksum end in CR LF";
}

TEST(MachJedec, TheReaderPlacesEAndURightAlignedAndStoresNothingBeyondTheMap) {
  const mach::Geometry g = mach::geometry(5);
  auto m = map_of(5, 0x00);
  const std::string file = "\x02\ntest*\nL00000 1011*\nE1*\nUAAB*\nL54129 1111*\nL99999 1*\n\x03";
  mach::read_jedec(5, file, m);
  const mach::FuseBits f{m};
  EXPECT_TRUE(f.get(0));
  EXPECT_FALSE(f.get(1));
  EXPECT_TRUE(f.get(g.qf)) << "the one electrical fuse";
  // "AB": 01000001 01000010 in the last 16 user bits, the ones in front kept at 0.
  std::string user;
  for (int i = 0; i < 32; ++i) user += f.get(g.total + std::uint32_t(i)) ? '1' : '0';
  EXPECT_EQ(user, "00000000000000000100000101000010");
  for (std::size_t i = (g.buffer_fuses + 7) / 8; i < m.size(); ++i) EXPECT_EQ(m[i], 0x00) << "byte " << i;
  EXPECT_FALSE(f.get(g.buffer_fuses)) << "fuse " << g.buffer_fuses << " lies outside the map";

  auto h = map_of(18, 0x00);
  mach::read_jedec(18, "\x02\ntest*\nEH3*\n\x03", h);
  const mach::Geometry g466 = mach::geometry(18);
  EXPECT_TRUE(mach::FuseBits{h}.get(g466.total - 1));
  EXPECT_TRUE(mach::FuseBits{h}.get(g466.total - 2));
  EXPECT_FALSE(mach::FuseBits{h}.get(g466.total - 3));
}

TEST(MachJedec, TheChecksumCountsTheElectricalFusesAndOnlyTheValidBitsOfTheLastByte) {
  auto m = map_of(5, 0xFF);
  const mach::Geometry g = mach::geometry(5);
  // 54097 fuses: 6762 whole bytes of FFh and one fuse of the next byte.
  EXPECT_EQ(mach::fuse_sum(5, m), std::uint16_t(6762 * 0xFF + 1));
  EXPECT_EQ(g.total, 54097u);
}

}  // namespace
