// The 87C75x module on its simulated parts: the table read from the part into both
// halves of the key, the 16-byte key through the code, and the 87C054 hole under a zone
// whose buffer does not start at the device address.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "c75x/device.hpp"
#include "device_rig.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "sim/chips/mcu/c75x.hpp"

namespace {

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip)
      : device_rig::Rig("87c751-mcu", {.part = chip}), t(*c75x::row(0, type)), part(part_as<sim::chips::C75xChip>()) {
    key.reset(t.table);
  }

  const c75x::TypeRow& t;
  mcs51_encryption::KeyTable key{c75x::kKeyHeld};
  c75x::Device device{*port, console};
  sim::chips::C75xChip* part = nullptr;
};

TEST(C75x, TheTableReadFromThePartFillsBothHalvesAndDecodesTheCode) {
  Rig r(0, "philips87c751");
  for (int i = 0; i < 16; ++i) r.key.set(i, std::uint8_t(0x30 + i));
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x800; ++a) r.buffer.WriteToBuffer(std::uint8_t(random()), a);
  const mcu_eprom::Zone zone{0, 0x7FF, 0, 0x800};
  r.device.encryptop(r.t, r.key);
  ASSERT_EQ(r.device.progop(r.t, zone, r.buffer, r.key), c75x::kOk);

  mcs51_encryption::KeyTable read{c75x::kKeyHeld};
  read.reset(16);
  r.device.enc_read(r.t, read);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(read.at(i), 0x30 + i) << i;
    EXPECT_EQ(read.at(i + 16), 0x30 + i) << i;
  }
  // Address 13h was encrypted with table byte 3: it decodes with the mirrored half.
  EXPECT_EQ(read.decode(std::uint8_t(~(r.buffer.ReadBuffer(0x13) ^ 0x33)), 0x13), r.buffer.ReadBuffer(0x13));
  EXPECT_EQ(r.device.verifyop(r.t, zone, r.buffer, read), c75x::kOk);
  mcs51_encryption::KeyTable blank{c75x::kKeyHeld};
  blank.reset(16);
  EXPECT_EQ(r.device.verifyop(r.t, zone, r.buffer, blank), c75x::kFailed) << "the plain key no longer decodes";
}

TEST(C75x, The87C054HoleFollowsTheDeviceAddressUnderAnOffsetZone) {
  Rig r(2, "philips87c054");
  for (std::uint32_t b = 0; b < 0x10000; ++b) r.buffer.WriteToBuffer(std::uint8_t(b ^ b >> 8), b);
  // Buffer 1000h-DFFFh onto device 0-CFFFh.
  const mcu_eprom::Zone zone{0x1000, 0xDFFF, 0, 0xD000};
  ASSERT_EQ(r.device.blankop(r.t, zone, r.buffer), c75x::kOk);
  ASSERT_EQ(r.device.progop(r.t, zone, r.buffer, r.key), c75x::kOk);
  EXPECT_EQ(r.device.resultadr(), 0xCFFFu);
  EXPECT_EQ(r.part->hole_pulses(), 0);
  EXPECT_EQ(r.part->core().code(0x3FFF), r.buffer.ReadBuffer(0x4FFF));
  EXPECT_EQ(r.part->core().code(0xC000), r.buffer.ReadBuffer(0xD000));
  EXPECT_EQ(r.part->core().code(0x4000), 0xFF);
  console::Buffer copy{std::vector<std::uint8_t>(0x10000, 0xEE), {0x2000, 0}};
  ASSERT_EQ(r.device.readop(r.t, zone, copy, r.key), c75x::kOk);
  EXPECT_EQ(copy.ReadBuffer(0x5000), 0x00) << "device 4000h";
  EXPECT_EQ(copy.ReadBuffer(0xCFFF), 0x00) << "device BFFFh";
  EXPECT_EQ(copy.ReadBuffer(0xD000), r.buffer.ReadBuffer(0xD000));
  EXPECT_EQ(copy.ReadBuffer(0xE000), 0xEE) << "nothing past the zone";
}

}  // namespace
