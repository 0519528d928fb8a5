// The PEEL fuse maps: fuse counts of every type, the row groups, and the packing of the
// signature word and the 18CV8's architecture column.

#include <gtest/gtest.h>

#include <vector>

#include "peel/layout.hpp"

namespace {

console::Buffer image(char fill) { return console::Buffer(std::vector<std::uint8_t>(16384, std::uint8_t(fill)), {0x2000, 0}); }

TEST(PeelLayout, FuseCountsArchitectureFusesAndGroupsOfEveryType) {
  struct Case {
    peel::Program program;
    int maker, type, fuses, arch, terms;
  } cases[] = {{peel::Program::Cv10, 0, 0, 5828, 20, 132}, {peel::Program::Cv10, 0, 1, 5873, 40, 132},
               {peel::Program::Cv10, 0, 2, 4088, 40, 92},  {peel::Program::Cv10, 0, 3, 5828, 20, 132},
               {peel::Program::Cv10, 0, 4, 5873, 40, 132}, {peel::Program::Cv10, 0, 5, 4088, 40, 92},
               {peel::Program::Cv10, 1, 0, 5828, 20, 132}, {peel::Program::Cv10, 2, 0, 5828, 20, 132},
               {peel::Program::Cv8, 0, 0, 2696, 32, 74},   {peel::Program::Cv8, 1, 0, 2696, 32, 74}};
  for (const Case& c : cases) {
    const auto tables = peel::type_tables(c.program);
    const peel::Layout l = peel::layout_of(c.program, *tables.row(c.maker, c.type), c.maker);
    SCOPED_TRACE(l.name);
    EXPECT_EQ(l.fuse_count(), c.fuses);
    EXPECT_EQ(l.arch, c.arch);
    EXPECT_EQ(l.terms_before(int(l.groups.size())), c.terms) << "the groups cover every product term once";
  }
}

TEST(PeelLayout, ASignatureByteTakesItsFirstFuseAsBit7) {
  const auto tables = peel::type_tables(peel::Program::Cv10);
  const peel::Layout l = peel::layout_of(peel::Program::Cv10, *tables.row(0, 1), 0);
  console::Buffer map = image('0');
  map.WriteToBuffer('1', std::uint32_t(l.sig_base() + 8));
  map.WriteToBuffer('1', std::uint32_t(l.sig_base() + 15));
  EXPECT_EQ(peel::sig_byte(l, map, 1), 0x81);
  console::Buffer work = image('1');
  peel::store_sig(l, work, 0x81, 1, false);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(work.ReadBuffer(std::uint32_t(l.sig_base() + 8 + i)), i == 0 || i == 7 ? '1' : '0');
}

TEST(PeelLayout, The18cv8Group8ArchitectureByteLivesInTheFourPositionsAfterTheMap) {
  console::Buffer map = image('0');
  for (std::uint32_t p = 2696; p < 2700; ++p) map.WriteToBuffer('1', p);
  EXPECT_EQ(peel::group_byte_18cv8(map, peel::kCv8ArchColumn, 8), 0xAA);
  EXPECT_EQ(peel::group_byte_18cv8(map, peel::kCv8ArchColumn, 9), 0x00);
  console::Buffer work = image('1');
  peel::store_group_18cv8(work, peel::kCv8ArchColumn, 8, 0x00);
  for (std::uint32_t p = 0; p < 2696; ++p) ASSERT_EQ(work.ReadBuffer(p), '1') << p;
  for (std::uint32_t p = 2696; p < 2700; ++p) EXPECT_EQ(work.ReadBuffer(p), '0') << p;
  // Macrocell 2's fuses on bits 1, 3, 5, 7.
  map.WriteToBuffer('1', 2664 + 8 + 3);
  EXPECT_EQ(peel::group_byte_18cv8(map, peel::kCv8ArchColumn, 2), 0x80);
}

}  // namespace
