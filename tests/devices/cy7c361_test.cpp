// The CY7C361 driver on its simulated part: the register maps, a round trip of every
// region, failures with their region and place, and the security cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cy7c361/driver.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/cy7c361.hpp"
#include "cy7c361/port_profile.hpp"

namespace {

using cy7c361::kFuses;

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip = "cy7c361")
      : device_rig::Rig("cy7c361-pld", {.part = chip, .port_profile = cy7c361::port_profile()}),
        image(kFuses, '0'),
        driver(*port, image) {}
  static std::vector<std::uint8_t> only(std::initializer_list<std::uint32_t> fuses) {
    std::vector<std::uint8_t> map(kFuses, '0');
    for (std::uint32_t f : fuses) map[f] = '1';
    return map;
  }
  std::vector<std::uint8_t> image;
  cy7c361::Cy7c361Driver driver;
  sim::chips::Cy7c361Part* part = part_as<sim::chips::Cy7c361Part>();
};

std::vector<std::uint8_t> random_map(unsigned seed) {
  std::vector<std::uint8_t> map(kFuses);
  for (auto& f : map) {
    seed = seed * 1103515245u + 12345u;
    f = (seed >> 16) & 1 ? '1' : '0';
  }
  return map;
}

TEST(Cy7c361, RegisterMapsOfTheSelectsAndRows) {
  EXPECT_EQ(*cy7c361::input_select_bits(44), (std::vector<int>{50, 38}));
  EXPECT_EQ(*cy7c361::input_select_bits(52), (std::vector<int>{72, 60, 28, 16}));
  EXPECT_EQ(*cy7c361::input_select_bits(13), std::vector<int>{21});
  EXPECT_EQ(*cy7c361::input_select_bits(61), std::vector<int>{93});
  EXPECT_FALSE(cy7c361::input_select_bits(56));
  EXPECT_EQ(cy7c361::output_select(31)->bit, 87);
  EXPECT_TRUE(cy7c361::output_select(38)->output_register);
  EXPECT_FALSE(cy7c361::output_select(33));
  EXPECT_EQ(cy7c361::input_row_of_bit(87), 81);
  EXPECT_EQ(cy7c361::input_row_of_bit(23), 22);
  EXPECT_EQ(cy7c361::input_row_of_bit(11), 11);
  EXPECT_FALSE(cy7c361::input_row_of_bit(77));
  EXPECT_FALSE(cy7c361::input_row_of_bit(88));
  EXPECT_EQ(cy7c361::output_row_of_bit(22), 1);
  EXPECT_FALSE(cy7c361::output_row_of_bit(13));
  const std::uint8_t reversed[] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11};
  for (int g = 0; g < 14; ++g) EXPECT_EQ(cy7c361::reversed_group(g), reversed[g]) << g;
}

TEST(Cy7c361, InputArchitectureRowsHoldEachFuseOnce) {
  std::vector<int> seen(137, 0);
  for (int t = 0; t < 4; ++t)
    for (const cy7c361::ArchPosition& p : cy7c361::input_arch_positions(t))
      if (!p.shared) ++seen[p.fuse - cy7c361::kArchStart];
  for (int k = 0; k < 137; ++k) EXPECT_EQ(seen[std::size_t(k)], 1) << 5285 + k;
  const auto row0 = cy7c361::input_arch_positions(0);
  const auto at14 = std::find_if(row0.begin(), row0.end(), [](const auto& p) { return p.position == 14; });
  EXPECT_EQ(at14->fuse, 5304u);
  const auto row1 = cy7c361::input_arch_positions(1);
  int with_5311 = 0;
  for (const auto& p : row1) with_5311 += p.fuse == 5311;
  EXPECT_EQ(with_5311, 2);  // positions 12 (shared) and 14
}

TEST(Cy7c361, RandomMapProgramsVerifiesAndReadsBack) {
  Rig r;
  const std::vector<std::uint8_t> map = random_map(5);
  ASSERT_EQ(r.driver.blankop(), 0);
  ASSERT_EQ(r.driver.progop(map), 0);
  for (std::uint32_t f = 0; f < kFuses; ++f) ASSERT_EQ(r.part->blown(int(f)), map[f] == '1') << f;
  EXPECT_EQ(r.driver.verifyop(map), 0);
  EXPECT_EQ(r.driver.blankop(), cy7c361::kInputError);
}

TEST(Cy7c361, ArchitectureFuse5304IsRowZeroPositionFourteenWithEightyPulses) {
  Rig r;
  ASSERT_EQ(r.driver.progop(Rig::only({5304})), 0);
  EXPECT_EQ(r.driver.pulses_given(), 80);
  EXPECT_TRUE(r.part->blown(5304));
  Rig shared;
  ASSERT_EQ(shared.driver.progop(Rig::only({5311})), 0);
  EXPECT_EQ(shared.driver.pulses_given(), 160);
}

TEST(Cy7c361, FailuresNameTheirRegionAndPlace) {
  struct Case {
    std::uint32_t fuse;
    int code, position, line;
  };
  for (const Case& c : {Case{3 * 56 + 44, cy7c361::kInputError, 3, 44}, Case{4592 + 2 * 33 + 32, cy7c361::kOutputError, 2, 32},
                        Case{5315, cy7c361::kArchError, 1, 1}}) {
    Rig r("cy7c361:blank+stuck=" + std::to_string(c.fuse) + ".0");
    EXPECT_EQ(r.driver.progop(Rig::only({c.fuse})), c.code) << c.fuse;
    EXPECT_EQ(r.driver.position, c.position) << c.fuse;
    EXPECT_EQ(r.driver.line, c.line) << c.fuse;
  }
}

TEST(Cy7c361, SecurityCellFailsTheAlternatingCheck) {
  Rig r;
  EXPECT_EQ(r.driver.secure_check(), 0);
  r.driver.secureop();
  EXPECT_TRUE(r.part->secured());
  EXPECT_EQ(r.driver.secure_check(), 1);
  Rig weak("cy7c361:blank+pulse=1");
  weak.driver.secureop();
  EXPECT_EQ(weak.driver.secure_check(), 0);
}

}  // namespace
