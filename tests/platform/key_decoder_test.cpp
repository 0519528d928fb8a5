#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.hpp"

namespace platform {
namespace {

// Keys the bytes decode to, a timeout at the end; an ignored sequence shows as FFFFh.
std::vector<std::uint16_t> decode(std::string_view bytes, bool timeout = true) {
  KeyDecoder d;
  for (char c : bytes) d.feed(static_cast<std::uint8_t>(c));
  if (timeout) d.timeout();
  std::vector<std::uint16_t> out;
  while (auto k = d.next()) out.push_back(k->ignored ? 0xFFFF : k->key.word());
  return out;
}

using Words = std::vector<std::uint16_t>;
constexpr std::uint16_t kIgnored = 0xFFFF;

struct Sequence {
  const char* bytes;
  std::uint16_t word;
};

TEST(KeyDecoder, TerminalSequencesGiveBiosKeys) {
  const Sequence table[] = {
      // xterm, normal and application cursor mode
      {"\033[A", 0x4800}, {"\033[B", 0x5000}, {"\033[C", 0x4D00}, {"\033[D", 0x4B00},
      {"\033OA", 0x4800}, {"\033OB", 0x5000}, {"\033OC", 0x4D00}, {"\033OD", 0x4B00},
      {"\033[H", 0x4700}, {"\033[F", 0x4F00}, {"\033OH", 0x4700}, {"\033OF", 0x4F00},
      {"\033[1~", 0x4700}, {"\033[4~", 0x4F00}, {"\033[7~", 0x4700}, {"\033[8~", 0x4F00},
      {"\033[2~", 0x5200}, {"\033[3~", 0x5300}, {"\033[5~", 0x4900}, {"\033[6~", 0x5100},
      {"\033OP", 0x3B00}, {"\033OQ", 0x3C00}, {"\033OR", 0x3D00}, {"\033OS", 0x3E00},
      {"\033[11~", 0x3B00}, {"\033[12~", 0x3C00}, {"\033[13~", 0x3D00}, {"\033[14~", 0x3E00},
      {"\033[15~", 0x3F00}, {"\033[17~", 0x4000}, {"\033[18~", 0x4100}, {"\033[19~", 0x4200},
      {"\033[20~", 0x4300}, {"\033[21~", 0x4400}, {"\033[Z", 0x0F00}, {"\033OM", 0x1C0D},
      {"\033Op", 0x5230}, {"\033Oy", 0x4939},
      // Linux console
      {"\033[[A", 0x3B00}, {"\033[[B", 0x3C00}, {"\033[[C", 0x3D00}, {"\033[[D", 0x3E00}, {"\033[[E", 0x3F00},
      // single bytes
      {"\r", 0x1C0D}, {"\x7F", 0x0E08}, {"\b", 0x0E08}, {"\t", 0x0F09}, {"\x03", 0x2E03},
      {"\x11", 0x1011}, {"\x18", 0x2D18}, {"\x01", 0x1E01}, {"\x1A", 0x2C1A}, {"a", 0x1E61},
      {"Z", 0x2C5A}, {"\xC3\xA9", 0x0082}, {"\xE2\x94\x80", 0x00C4},
  };
  for (const Sequence& s : table) EXPECT_EQ(decode(s.bytes), Words{s.word}) << testing::PrintToString(s.bytes);
}

TEST(KeyDecoder, UnknownSequencesAreSwallowedWholeAsOneIgnoredKey) {
  const char* unknown[] = {
      "\033[1;5A",  "\033[24~",   "\033[99~",  "\033[2;3~", "\033[E",  "\033[G",
      "\033[[Z",    "\033O2P",    "\033Oz",    "\033[?1;2c", "\033[200~",
      "\033[1;2;3;4;5;6;7;8;9;10;11;12A",  // longer than the parameters kept
  };
  for (const char* s : unknown) {
    EXPECT_EQ(decode(std::string(s) + "x"), (Words{kIgnored, 0x2D78})) << testing::PrintToString(s);
  }
}

TEST(KeyDecoder, LoneEscIsEscOnlyAfterTheTimeout) {
  KeyDecoder d;
  d.feed(0x1B);
  EXPECT_TRUE(d.holding());
  EXPECT_FALSE(d.next());
  d.timeout();
  EXPECT_FALSE(d.holding());
  EXPECT_EQ(d.next()->key.word(), 0x011B);
}

TEST(KeyDecoder, EscFollowedByAnOrdinaryByteIsEscThenThatKey) {
  EXPECT_EQ(decode("\033y", false), (Words{0x011B, 0x1579}));
  EXPECT_EQ(decode("\033\033[A", false), (Words{0x011B, 0x4800}));
  EXPECT_EQ(decode("\033\r", false), (Words{0x011B, 0x1C0D}));
}

TEST(KeyDecoder, UnfinishedSequenceAtTheTimeoutIsOneIgnoredKey) {
  EXPECT_EQ(decode("\033["), Words{kIgnored});
  EXPECT_EQ(decode("\033[1;"), Words{kIgnored});
  EXPECT_EQ(decode("\033O"), Words{kIgnored});
  EXPECT_EQ(decode("\xE2\x94"), Words{kIgnored});
}

TEST(KeyDecoder, ControlByteBreaksASequenceOffAndCounts) {
  EXPECT_EQ(decode("\033[1\r"), (Words{kIgnored, 0x1C0D}));
  EXPECT_EQ(decode("\033[1\033[B"), (Words{kIgnored, 0x5000}));
}

TEST(KeyDecoder, SequencesInARowDecodeSeparately) {
  EXPECT_EQ(decode("\033[A\033[B\033OPq\033[6~"), (Words{0x4800, 0x5000, 0x3B00, 0x1071, 0x5100}));
}

TEST(KeyDecoder, BadUtf8IsIgnoredAndTheNextByteCounts) {
  EXPECT_EQ(decode("\xC3x"), (Words{kIgnored, 0x2D78}));
  EXPECT_EQ(decode("\xFF"), Words{kIgnored});
  EXPECT_EQ(decode("\xE2\x82\xAC"), Words{kIgnored});  // the euro sign is not in code page 437
}

}  // namespace
}  // namespace platform
