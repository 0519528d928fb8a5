// pic16-mcu's configuration and ID values: the checksum rules of every configuration
// kind, the serial step, the ID and configuration entries; and the 18-pin layout's levels
// written three times on the port.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device_rig.hpp"
#include "pic16/id_config.hpp"
#include "pic16/layouts.hpp"
#include "pic16/port_profile.hpp"

namespace {

using pic16::IdConfig;
using pic16::Working;

Working type(int index) { return *pic16::decode(*pic16::tables().row(0, index), index); }

TEST(Pic16IdConfig, ChecksumFollowsTheTypesConfigurationRules) {
  // Four words: 0001h, 0080h, 3FFFh, 0000h (bytes 0 to 7).
  console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0), {0x2000, 0}};
  const std::uint8_t bytes[] = {0x01, 0x00, 0x80, 0x00, 0xFF, 0x3F, 0x00, 0x00};
  for (std::uint32_t a = 0; a < sizeof bytes; ++a) buffer.WriteToBuffer(bytes[a], a);
  struct Case {
    int type;
    std::uint8_t config;
    std::uint16_t sum;
  };
  const Case cases[] = {
      {0, 0x0F, 0x207F},   // 12-bit, unprotected: words at 12 bits + FF0h + configuration
      {0, 0x07, 0x001F},   // 12-bit, protected: the nibbles of each word XORed
      {4, 0x1F, 0x807F},   // PIC16C71, unprotected: words + 3FFFh
      {4, 0x0F, 0x0209},   // protected: 7Fh - (upper 7 XOR lower 7) + configuration AND 6Fh
      {9, 0x7F, 0x803F},   // PIC16C74, 11: words + 3FBFh
      {9, 0x6F, 0x412E},   // 10: the lower half plain, the upper half folded
      {9, 0x4F, 0x4189},   // 00: every word folded
      {12, 0x7F, 0x7FFF},  // PIC16C620, 11
      {12, 0x5F, 0x7FFF},  // 01 protects nothing on the PIC16C620
      {12, 0x4F, 0x51B3},  // 00: 3F7Fh + the ID word
      {13, 0x5F, 0x9213},  // PIC16C621, 01: the words to (end + 1) / 2, configuration, ID word
      {14, 0x5F, 0x5214},  // PIC16C622, 01: the words to (end + 1) / 4
  };
  for (const Case& c : cases) {
    IdConfig v;
    v.ids = {1, 2, 3, 4};
    v.config = c.config;
    EXPECT_EQ(pic16::checksum(buffer, 0, 7, type(c.type), v), c.sum) << "type " << c.type << " config " << int(c.config);
  }
  IdConfig from_sum;
  pic16::ids_from_checksum(0x51B3, from_sum);
  EXPECT_EQ(from_sum.ids, (std::array<std::uint8_t, 4>{3, 0xB, 1, 5}));
}

TEST(Pic16IdConfig, SerialStepCarriesThroughTheIdsAtTheTypesLimit) {
  IdConfig v;
  v.ids = {0x7F, 0x7F, 0x05, 0x00};
  pic16::serial_step(v, type(9));
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{0, 0, 6, 0}));
  v.ids = {0x0F, 0x0F, 0x0F, 0x0F};
  pic16::serial_step(v, type(0));
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
  v.ids = {0x0E, 0, 0, 0};
  pic16::serial_step(v, type(0));
  EXPECT_EQ(v.ids[0], 0x0F);
}

TEST(Pic16IdConfig, IdAndConfigurationEntries) {
  struct Case {
    int type;
    const char* text;
    std::array<std::uint8_t, 4> ids;  // ID0 first
  };
  const Case cases[] = {
      {9, "12 34", {0, 0, 0x34, 0x12}},
      {9, "1 2 3 4", {4, 3, 2, 1}},
      {9, "123", {0, 0, 0x03, 0x12}},
      {0, "1A3", {9, 3, 0xA, 1}},  // ID0 as it was
      {0, "1-2", {9, 9, 2, 1}},
  };
  for (const Case& c : cases) {
    IdConfig v;
    v.ids = {9, 9, 9, 9};
    EXPECT_FALSE(pic16::enter_ids(c.text, type(c.type), v)) << c.text;
    EXPECT_EQ(v.ids, c.ids) << c.text;
  }
  IdConfig v;
  v.ids = {1, 2, 3, 4};
  EXPECT_TRUE(pic16::enter_ids("FF", type(9), v)) << "an ID above 7Fh is refused";
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));

  pic16::enter_config("0F", type(6), v);
  EXPECT_EQ(v.config, 0x4F) << "bit 6 set on the PIC16C64";
  pic16::enter_config("FF", type(4), v);
  EXPECT_EQ(v.config, 0x1F);

  // The decoder's limits, and a selection's erased values.
  v.ids = {0x80, 0x20, 0x7F, 0x05};
  pic16::limit(v, type(9));
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{0x7F, 0x20, 0x7F, 0x05}));
  pic16::limit(v, type(3));
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{0x0F, 0x0F, 0x0F, 0x05}));
  EXPECT_EQ(v.config, 0x0F);
  pic16::reset(v, type(15));
  EXPECT_EQ(v.ids, (std::array<std::uint8_t, 4>{0x7F, 0x7F, 0x7F, 0x7F}));
  EXPECT_EQ(v.config, 0x7F);
}

TEST(Pic16Layouts, TheEighteenPinLayoutWritesEveryLevelThreeTimes) {
  using pic16::Socket;
  for (const Socket layout : {Socket::Pins18, Socket::Pins30, Socket::Pins40}) {
    device_rig::Rig rig("pic16-mcu", {.record = true});
    port::Port& port = *rig.port;
    const pic16::SocketLayout l = pic16::socket_layout(layout);
    pic_serial::CorePolicy policy = pic_serial::fourteen_bit_policy(false);
    policy.writes_per_level = l.writes_per_level;
    pic_serial::SerialEngine engine(port, l.serial, policy);
    const std::size_t from = rig.latch_accesses();
    engine.command(pic_serial::Command::IncrementAddress);  // 6 bits of 3 levels each
    const auto writes = rig.latch_writes(from);
    const std::uint8_t latch = l.serial.clock.front().code;
    const int repeats = layout == Socket::Pins18 ? 3 : 1;
    ASSERT_EQ(writes.size(), std::size_t(6 * 3 * repeats)) << int(layout);
    for (std::size_t i = 0; i < writes.size(); ++i) {
      EXPECT_EQ(writes[i].first, latch) << int(layout);
      EXPECT_EQ(writes[i].second, writes[i - i % repeats].second) << int(layout) << " write " << i;
    }
  }
}

}  // namespace
