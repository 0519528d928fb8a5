#include <gtest/gtest.h>

#include "console/buffer.hpp"

using console::Buffer;
using console::Memory;
using console::TwoMemoryBuffer;
using console::WordBuffer;

namespace {

Buffer block(std::uint32_t size, std::uint8_t value = 0) {
  return Buffer(std::vector<std::uint8_t>(size, value), platform::FarPtr{0x2000, 0x0010});
}

TEST(Buffer, ByteAccessInsideAndAtBothEnds) {
  Buffer b = block(16);
  EXPECT_TRUE(b.WriteToBuffer(0x1234, 0));
  EXPECT_EQ(b.ReadBuffer(0), 0x34);  // the low byte is stored
  EXPECT_TRUE(b.WriteToBuffer(0xA5, 15));
  EXPECT_EQ(b.ReadBuffer(15), 0xA5);

  for (std::uint32_t outside : {16u, 17u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(outside);
    EXPECT_FALSE(b.WriteToBuffer(0x55, outside));
    EXPECT_EQ(b.ReadBuffer(outside), console::kOutsideByte);
  }
  EXPECT_EQ(b.ReadBuffer(15), 0xA5);

  Buffer none;
  EXPECT_EQ(none.BufferLength(), 0u);
  EXPECT_FALSE(none.WriteToBuffer(1, 0));
  EXPECT_EQ(none.ReadBuffer(0), console::kOutsideByte);
}

TEST(Buffer, FarPositionCarriesIntoTheSegmentPer64K) {
  Buffer b = block(0x20000);
  EXPECT_EQ(b.position(0xFFF0), (platform::FarPtr{0x3000, 0x0000}));
  EXPECT_EQ(b.position(0x10000), (platform::FarPtr{0x3000, 0x0010}));
  EXPECT_EQ(b.position(0), (platform::FarPtr{0x2000, 0x0010}));
}

TEST(Buffer, BulkAccessIsCutAtTheEnd) {
  Buffer b = block(8, 0xEE);
  EXPECT_EQ(b.bytes(6, 10).size(), 2u);
  EXPECT_TRUE(b.bytes(8, 1).empty());
  EXPECT_TRUE(b.bytes(0xFFFFFFFF, 0xFFFFFFFF).empty());
  EXPECT_EQ(b.bytes(0, 0xFFFFFFFF).size(), 8u);
}

TEST(WordBuffer, WordWIsLowByteAt2WAndHighByteAt2WPlus1) {
  Buffer b = block(6);
  WordBuffer words(b);
  EXPECT_TRUE(words.write_word(0, 0xA55A));
  EXPECT_EQ(b.ReadBuffer(0), 0x5A);
  EXPECT_EQ(b.ReadBuffer(1), 0xA5);
  EXPECT_EQ(words.read_word(0), 0xA55A);
  EXPECT_TRUE(words.swap_bytes(0));
  EXPECT_EQ(words.read_word(0), 0x5AA5);

  EXPECT_TRUE(words.write_word(2, 0x1122));  // last word: bytes 4 and 5
  EXPECT_EQ(b.ReadBuffer(5), 0x11);
}

TEST(WordBuffer, AWordIsInsideOnlyWhenBothBytesAre) {
  Buffer b = block(5, 0x77);  // byte 4 has no partner
  WordBuffer words(b);
  EXPECT_EQ(words.word_count(), 2u);
  EXPECT_FALSE(words.write_word(2, 0x1234));
  EXPECT_EQ(b.ReadBuffer(4), 0x77);
  EXPECT_EQ(words.read_word(2), console::kOutsideWord);
  EXPECT_FALSE(words.swap_bytes(2));
  EXPECT_EQ(words.read_word(0x80000000u), console::kOutsideWord);  // 2W would wrap
  EXPECT_FALSE(words.write_word(0xFFFFFFFFu, 0));
}

TEST(TwoMemoryBuffer, EachMemoryHasItsOwnLength) {
  TwoMemoryBuffer card(block(32), block(4));
  EXPECT_TRUE(card.WriteToBuffer(Memory::Main, 0x11, 10));
  EXPECT_FALSE(card.WriteToBuffer(Memory::Attribute, 0x22, 10));
  EXPECT_TRUE(card.WriteToBuffer(Memory::Attribute, 0x33, 3));
  EXPECT_EQ(card.ReadBuffer(Memory::Main, 10), 0x11);
  EXPECT_EQ(card.ReadBuffer(Memory::Attribute, 10), console::kOutsideByte);
  EXPECT_EQ(card.ReadBuffer(Memory::Attribute, 3), 0x33);
  EXPECT_EQ(card.ReadBuffer(Memory::Main, 3), 0x00);

  TwoMemoryBuffer without_attribute(block(32), Buffer());
  EXPECT_FALSE(without_attribute.WriteToBuffer(Memory::Attribute, 1, 0));
}

}  // namespace
