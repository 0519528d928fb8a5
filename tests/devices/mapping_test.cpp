// The mapping modes of the per-socket latch adaptor: each socket's buffer byte at a
// device address, the zone they cover, and the walk's end at the buffer's end.

#include <gtest/gtest.h>

#include "eprom_gang/mapping.hpp"

namespace {

using eprom_gang::apply_mapping;
using eprom_gang::mapping_mode;
using eprom_gang::mapping_walk;

TEST(MappingModes, TheBufferByteOfEverySocketAtADeviceAddress) {
  constexpr std::uint32_t S = 0x8000;
  struct Case {
    char mode;
    std::uint32_t bufend;
    int sockets;
    // the buffer byte of sockets 1-4 at device address k = 5
    std::array<std::uint32_t, 4> at5;
  } cases[] = {
      {'0', S - 1, 4, {5, 5, 5, 5}},
      {'1', 2 * S - 1, 2, {10, 11, 10, 11}},
      {'2', 4 * S - 1, 4, {20, 21, 22, 23}},
      {'3', S - 1, 2, {5, S + 5, 5, S + 5}},
      {'4', S - 1, 4, {5, S + 5, 2 * S + 5, 3 * S + 5}},
      {'5', 2 * S - 1, 4, {10, 10, 10, 10}},
      {'6', 2 * S - 1, 4, {11, 11, 11, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    const auto mode = mapping_mode(c.mode);
    ASSERT_TRUE(mode);
    const eprom_gang::Mapping m = apply_mapping(*mode, S);
    EXPECT_EQ(m.zone.bufstart, 0u);
    EXPECT_EQ(m.zone.devstart, 0u);
    EXPECT_EQ(m.zone.bufend, c.bufend);
    EXPECT_EQ(m.zone.devsize, S);
    EXPECT_EQ(m.nsockets, c.sockets);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(5 * m.stride + m.offset[std::size_t(s)], c.at5[std::size_t(s)]) << s;
    const auto walk = mapping_walk(m, 4 * S);
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->steps(), S) << "one step a device address";
  }
  EXPECT_FALSE(mapping_mode('7'));
}

TEST(MappingModes, TheWalkStopsWhereASocketsBytesLeaveTheBuffer) {
  constexpr std::uint32_t S = 0x8000;
  const eprom_gang::Mapping divide = apply_mapping(*mapping_mode('4'), S);
  const auto short_walk = mapping_walk(divide, 3 * S + 0x100);  // socket 4 has 100h bytes
  ASSERT_TRUE(short_walk);
  EXPECT_EQ(short_walk->last, 0xFFu);
  EXPECT_FALSE(mapping_walk(divide, 3 * S)) << "socket 4 has no byte at all";
  const eprom_gang::Mapping split = apply_mapping(*mapping_mode('1'), S);
  const auto half = mapping_walk(split, S);  // half the image
  ASSERT_TRUE(half);
  EXPECT_EQ(half->last, S - 2) << "whole steps only: both bytes of the last pair in the buffer";
}

}  // namespace
