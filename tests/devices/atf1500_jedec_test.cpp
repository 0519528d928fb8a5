// The atf1500-cpld JEDEC file: array rows broken into lines of 70 fuses, the areas in
// their order, the UES in lines of 40, the ATF1500's single fuses and the ATF1508's fixed
// last line; the reader keeps nothing past the file's fuse count and a written file
// reads back equal.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "atf1500/jedec.hpp"
#include "atf1500/types.hpp"

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  return lines;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::uint8_t> random_map(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> map(16384);
  for (auto& b : map) b = std::uint8_t(random());
  return map;
}

std::string digits(const std::vector<std::uint8_t>& map, std::uint32_t first, std::uint32_t count) {
  std::string s;
  for (std::uint32_t f = first; f < first + count; ++f) s += (map[f / 8] >> (f % 8) & 1) ? '1' : '0';
  return s;
}

TEST(Atf1500Jedec, TheAreasOfEachClassInTheirLines) {
  const std::vector<std::uint8_t> map = random_map(1);
  const std::vector<std::string> a = lines_of(atf1500::jedec_text(1, map));
  EXPECT_EQ(a[1], "ATF1500A");
  EXPECT_FALSE(has(a, "QF24994*"));
  EXPECT_TRUE(has(a, "L00000 " + digits(map, 0, 70)));
  EXPECT_TRUE(has(a, digits(map, 70, 70)));
  EXPECT_TRUE(has(a, digits(map, 140, 12) + "*"));
  EXPECT_TRUE(has(a, "L24320 " + digits(map, 24320, 32) + "*"));
  EXPECT_TRUE(has(a, "L24872 " + digits(map, 24872, 40) + "*"));
  EXPECT_TRUE(has(a, "L24992 " + digits(map, 24992, 1) + "*"));
  EXPECT_TRUE(has(a, "L24993 " + digits(map, 24993, 1) + "*"));
  EXPECT_EQ(a.back().front(), '\x03');

  const std::vector<std::string> l = lines_of(atf1500::jedec_text(0, map));
  EXPECT_TRUE(has(l, "L24992 " + digits(map, 24992, 1) + "*"));
  for (const std::string& line : l) EXPECT_NE(line.rfind("L24993", 0), 0u) << "the ATF1500/L has no pin keeper";

  const std::vector<std::string> j = lines_of(atf1500::jedec_text(2, map));
  EXPECT_TRUE(has(j, "L00000 " + digits(map, 0, 70)));
  EXPECT_TRUE(has(j, digits(map, 70, 26) + "*"));
  EXPECT_TRUE(has(j, "L61440 " + digits(map, 61440, 12) + "*"));
  EXPECT_TRUE(has(j, "L65280 " + digits(map, 65280, 27) + "*"));
  EXPECT_TRUE(has(j, "L74082 " + digits(map, 74082, 36) + "*"));
  EXPECT_TRUE(has(j, "L74118 " + digits(map, 74118, 16) + "*"));
  const auto last_l = std::find_if(j.rbegin(), j.rend(), [](const std::string& s) { return !s.empty() && s[0] == 'L'; });
  EXPECT_EQ(*last_l, "L74134 00*");
}

TEST(Atf1500Jedec, AWrittenFileReadsBackEqualAndNothingIsStoredPastTheFileCount) {
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    const std::vector<std::uint8_t> map = random_map(unsigned(type) + 3);
    std::vector<std::uint8_t> back(16384, 0x00);
    const std::string text = atf1500::jedec_text(type, map);
    atf1500::read_jedec(type, text, back);
    const std::uint32_t fuses = atf1500::geometry(type).fuses;
    EXPECT_EQ(digits(back, 0, fuses), digits(map, 0, fuses));
  }
  std::vector<std::uint8_t> buffer(16384, 0x00);
  const auto r = atf1500::read_jedec(2, "\x02*\nL74130 11111111*\n\x03", buffer);
  EXPECT_EQ(digits(buffer, 74130, 6), "111111");
  EXPECT_EQ(digits(buffer, 74136, 8), "00000000");
  EXPECT_GT(r.dropped, 0u);
}

}  // namespace
