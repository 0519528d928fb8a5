// The ATV JEDEC files: the ATV 2500B's extra line and fuse count, the C field and the
// transmission sum, the reader's F field and its bound.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "atv/files_2500.hpp"

namespace {

using namespace atv;

std::vector<std::uint8_t> random_map(const Atv2500Geometry& g, unsigned seed) {
  std::vector<std::uint8_t> fuses(kAtv2500Buffer, std::uint8_t(kIntact));
  std::mt19937 r(seed);
  for (std::uint32_t f = 0; f < g.end(); ++f)
    if (f != g.array() + g.architecture) fuses[f] = std::uint8_t(r() & 1 ? kBlown : kIntact);
  return fuses;
}

TEST(Atv2500Files, TheAtv2500BFileCarriesTheExtraLineAndLoadsBackEqual) {
  const Atv2500Geometry g = atv2500_geometry(0, 1);
  const std::vector<std::uint8_t> fuses = random_map(g, 11);
  const std::string file = jedec_file_2500("ATV 2500B/BL/BQ/BQL", g, fuses);
  EXPECT_EQ(file.substr(0, 22), "\x02" "ATV 2500B/BL/BQ/BQL\r\n");
  EXPECT_NE(file.find("\r\nQP40*\r\nQF71745*\r\nL00000 "), std::string::npos);
  const std::size_t arch = file.find("\r\nL71552 "), extra = file.find("\r\nL71649 ");
  ASSERT_NE(arch, std::string::npos);
  ASSERT_NE(extra, std::string::npos);
  EXPECT_EQ(extra - arch, 2 + 7 + 96 + 1u);
  EXPECT_EQ(file.find("\r\nL", extra + 2), std::string::npos);

  // The C field, then ETX and the sum of every byte from STX to ETX.
  const std::size_t etx = file.find('\x03');
  ASSERT_NE(etx, std::string::npos);
  unsigned sum = 0;
  for (std::size_t i = 0; i <= etx; ++i) sum += std::uint8_t(file[i]);
  char expected[8];
  std::snprintf(expected, sizeof expected, "%04X\r\n", sum & 0xFFFF);
  EXPECT_EQ(file.substr(etx + 1), expected);
  std::snprintf(expected, sizeof expected, "C%04X*", unsigned(fuse_sum_2500(g, fuses)));
  EXPECT_EQ(file.substr(etx - 8, 8), std::string(expected) + "\r\n");

  std::vector<std::uint8_t> back(kAtv2500Buffer, std::uint8_t(kBlown));
  const auto r = read_jedec_2500(file, g, back);
  EXPECT_EQ(r.dropped, 0u);
  EXPECT_EQ(back, fuses);
}

TEST(Atv2500Files, AnF1FileLoadsItsZeroFusesAsZeroAndNothingPastTheMap) {
  const Atv2500Geometry g = atv2500_geometry(0, 0);
  std::vector<std::uint8_t> back(kAtv2500Buffer, std::uint8_t(kIntact));
  const auto r = read_jedec_2500("\x02 title*\nF1*\nL00002 00*\nL71647 101*\n\x03", g, back);
  EXPECT_EQ(back[0], std::uint8_t(kBlown));
  EXPECT_EQ(back[2], std::uint8_t(kIntact));
  EXPECT_EQ(back[3], std::uint8_t(kIntact));
  EXPECT_EQ(back[4], std::uint8_t(kBlown));
  EXPECT_EQ(back[71647], std::uint8_t(kBlown));
  EXPECT_EQ(back[71648], std::uint8_t(kIntact)) << "past the map";
  EXPECT_EQ(r.dropped, 2u);
}

}  // namespace
