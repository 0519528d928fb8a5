// The hc705sr3-mcu module on a simulated 68HC705SR3: program and read back over the
// parallel path, the count-prefixed downloads, the gap fills and the link's failures.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "hc705sr3/module.hpp"
#include "hc705sr3/port_profile.hpp"
#include "sim/chips/mcu/hc705sr3.hpp"

namespace {

using hc705sr3::kLinkFailure;
using hc705sr3::kWrongByte;

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip = "mc68hc705sr3")
      : device_rig::Rig("hc705sr3-mcu", {.part = chip, .init_pins = true, .buffer_size = 0x4000}) {
    buffer.fill(0xFF);
  }
  void expect_unpowered() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  sim::chips::Hc705sr3Part* part = part_as<sim::chips::Hc705sr3Part>();
  console::Buffer image{std::vector<std::uint8_t>(0x4000, 0x00), {0x3000, 0}};
  hc705sr3::Hc705sr3Module module{*port, buffer, image};
};

// The part ends holding the buffer over its EPROM; verify and a read into the buffer
// agree; the blank check finds the first byte programmed. Each download is the table's
// count n and n more bytes.
TEST(Hc705sr3Module, ProgramVerifyReadAndBlankCheck) {
  Rig r;
  EXPECT_EQ(r.module.blankop(), 0) << "the gaps read FFh whatever the part holds there";
  for (std::uint32_t a = 0x1000; a <= 0x1EFF; ++a) r.buffer.WriteToBuffer(std::uint8_t(a * 7 + 3), a);
  for (std::uint32_t a = 0x1FF0; a <= 0x1FFF; ++a) r.buffer.WriteToBuffer(std::uint8_t(a), a);
  int taken = r.part->taken();
  ASSERT_EQ(r.module.progop(), 0);
  EXPECT_EQ(r.part->taken() - taken, int(hc705sr3::program_download()[0]) + 1);
  EXPECT_EQ(hc705sr3::program_download().size(), 88u);
  r.expect_unpowered();
  int wrong = 0;
  for (std::uint32_t a = 0x1000; a <= 0x1FFF; ++a) wrong += r.part->memory(std::uint16_t(a)) != r.buffer.ReadBuffer(a);
  EXPECT_EQ(wrong, 0);
  taken = r.part->taken();
  EXPECT_EQ(r.module.verifyop(), 0);
  EXPECT_EQ(r.part->taken() - taken, int(hc705sr3::read_download()[0]) + 1);
  EXPECT_EQ(hc705sr3::read_download().size(), 52u);
  EXPECT_EQ(r.module.blankop(), kWrongByte);
  EXPECT_EQ(r.module.fail_address(), 0x1000u);
  std::vector<std::uint8_t> before;
  for (std::uint32_t a = 0; a <= 0x1FFF; ++a) before.push_back(std::uint8_t(r.buffer.ReadBuffer(a)));
  for (std::uint32_t a = 0; a <= 0x1FFF; ++a) r.buffer.WriteToBuffer(0x5A, a);
  EXPECT_EQ(r.module.operate(device::Op::Read, device::Image{1}), 0);
  for (std::uint32_t a = 0; a <= 0x1FFF; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), before[a]) << std::hex << a;
  r.expect_unpowered();
}

TEST(Hc705sr3Module, Failures) {
  Rig silent("mc68hc705sr3+nostrobe");
  EXPECT_EQ(silent.module.readop(2), kLinkFailure) << "the strobe never rises";
  silent.expect_unpowered();
  Rig stuck("mc68hc705sr3+stuck=0x1234.1");
  stuck.buffer.WriteToBuffer(0x00, 0x1234);
  EXPECT_EQ(stuck.module.progop(), kWrongByte);
  EXPECT_EQ(stuck.module.fail_address(), 0x1234u);
  Rig gap;
  gap.buffer.WriteToBuffer(0x12, 0x1F00);
  EXPECT_EQ(gap.module.progop(), kWrongByte) << "nothing to program there";
  EXPECT_EQ(gap.module.fail_address(), 0x1F00u);
}

// Each download's sum: the loader's n bytes after the count sum to 00h.
TEST(Hc705sr3Module, LoaderContract) {
  for (const auto bytes : {hc705sr3::read_download(), hc705sr3::program_download()}) {
    EXPECT_EQ(bytes.size(), std::size_t(bytes[0]) + 1);
    EXPECT_EQ(std::accumulate(bytes.begin() + 1, bytes.end(), 0) % 256, 0);
  }
  EXPECT_EQ(hc705sr3::read_download()[0], 51);
  EXPECT_EQ(hc705sr3::program_download()[0], 87);
}

}  // namespace
