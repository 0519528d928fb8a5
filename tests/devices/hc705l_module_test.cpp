// The hc705l-mcu module on simulated 68HC705L5 and L16 parts: the dump, the loader
// download, the program stream with its jump and end byte, the gap fills and failures.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "console/buffer.hpp"
#include "device_rig.hpp"
#include "hc705l/module.hpp"
#include "hc705l/port_profile.hpp"
#include "sim/chips/mcu/hc705l.hpp"

namespace {

using hc705l::kLinkFailure;
using hc705l::kWrongByte;

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip = "mc68hc705l16")
      : device_rig::Rig("hc705l-mcu", {.part = chip, .init_pins = true, .buffer_at = {0x8000, 0}}),
        type(chip.rfind("mc68hc705l5", 0) == 0 ? 0 : 1) {}
  void expect_unpowered() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }
  std::uint32_t size() const { return hc705l::type_row(type).size; }

  int type;
  sim::chips::Hc705lPart* part = part_as<sim::chips::Hc705lPart>();
  console::Buffer image{std::vector<std::uint8_t>(0x10000, 0x00), {0x9000, 0}};
  std::vector<std::uint32_t> shown;
  hc705l::Hc705lModule module{*port, [this] { return type; }, buffer, image,
                              [this](std::uint32_t a) { shown.push_back(a); }};
};

bool in_eprom(int type, std::uint32_t a) {
  const auto& r = hc705l::type_row(type).dumped;
  return (a >= r[0].first && a <= r[0].last) || (a >= r[1].first && a <= r[1].last);
}

// Each type: the stream's addresses in order, the part ending with the buffer over its
// EPROM (FFh offered and never pulsed), verify and a read into the buffer agreeing, the
// blank check finding the first byte programmed.
TEST(Hc705lModule, ProgramVerifyReadAndBlankCheck) {
  struct Case {
    const char* chip;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> stream;  // runs of consecutive addresses
  };
  const Case cases[] = {{"mc68hc705l16", {{0x1000, 0x4FFF}, {0xFFF0, 0xFFFF}}}, {"mc68hc705l5", {{0x1000, 0x3FFF}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chip);
    Rig r(c.chip);
    EXPECT_EQ(r.module.blankop(), 0) << "the gaps read FFh through the fill";
    int to_pulse = 0;
    for (std::uint32_t a = 0; a < r.size(); ++a)
      if (in_eprom(r.type, a)) {
        const std::uint8_t b = a % 5 == 0 ? 0xFF : std::uint8_t(a * 7 + 3);
        r.buffer.WriteToBuffer(b, a);
        to_pulse += b != 0xFF;
      }
    ASSERT_EQ(r.module.progop(), 0);
    r.expect_unpowered();
    std::vector<std::uint32_t> expected;
    for (const auto& [first, last] : c.stream)
      for (std::uint32_t a = first; a <= last; ++a) expected.push_back(a);
    EXPECT_EQ(r.shown, expected);
    EXPECT_EQ(r.part->eprom_pulses(), to_pulse);
    int wrong = 0;
    for (std::uint32_t a = 0; a < r.size(); ++a) wrong += in_eprom(r.type, a) && r.part->memory(std::uint16_t(a)) != r.buffer.ReadBuffer(a);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.module.verifyop(), 0);
    EXPECT_EQ(r.module.blankop(), kWrongByte);
    EXPECT_EQ(r.module.fail_address(), 0x1000u);
    std::vector<std::uint8_t> before;
    for (std::uint32_t a = 0; a < r.size(); ++a) before.push_back(std::uint8_t(r.buffer.ReadBuffer(a)));
    for (std::uint32_t a = 0; a < r.size(); ++a) r.buffer.WriteToBuffer(0x5A, a);
    EXPECT_EQ(r.module.operate(device::Op::Read, device::Image{1}), 0);
    for (std::uint32_t a = 0; a < r.size(); ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), in_eprom(r.type, a) ? before[a] : 0xFF) << std::hex << a;
    r.expect_unpowered();
  }
}

// The load step leaves the part running its loader for the program step, as the screen
// runs them; the download is the loader's 256 bytes, each taken.
TEST(Hc705lModule, LoadStepThenProgram) {
  Rig r;
  r.buffer.WriteToBuffer(0x12, 0x1234);
  ASSERT_EQ(r.module.operate(device::Op::DeviceCheck, {}), 0);
  EXPECT_EQ(r.part->taken(), 256);
  EXPECT_TRUE(r.part->running());
  ASSERT_EQ(r.module.operate(device::Op::Program, {}), 0);
  EXPECT_EQ(r.part->taken(), 256) << "no second download";
  EXPECT_EQ(r.part->memory(0x1234), 0x12);
  r.expect_unpowered();
}

TEST(Hc705lModule, Failures) {
  Rig stuck("mc68hc705l16+stuck=0x2345.1");
  stuck.buffer.WriteToBuffer(0x00, 0x2345);
  EXPECT_EQ(stuck.module.progop(), kWrongByte);
  EXPECT_EQ(stuck.module.fail_address(), 0x2345u);
  stuck.expect_unpowered();

  // A dump that never reaches the USART fails and leaves the buffer as it was.
  Rig silent("mc68hc705l16+nosync");
  for (std::uint32_t a = 0; a < 0x10000; ++a) silent.buffer.WriteToBuffer(std::uint8_t(a), a);
  EXPECT_EQ(silent.module.operate(device::Op::Read, device::Image{1}), kLinkFailure);
  for (std::uint32_t a = 0; a < 0x10000; ++a) ASSERT_EQ(silent.buffer.ReadBuffer(a), std::uint8_t(a)) << std::hex << a;
  EXPECT_EQ(silent.module.verifyop(), kLinkFailure);
  silent.expect_unpowered();

  // A non-FFh byte in the gap: nothing there takes it.
  Rig gap("mc68hc705l5");
  gap.buffer.WriteToBuffer(0x12, 0x3000);
  EXPECT_EQ(gap.module.progop(), kWrongByte);
  EXPECT_EQ(gap.module.fail_address(), 0x3000u);
}

TEST(Hc705lModule, NoPartFailsTheDownloadAtItsFirstByte) {
  device_rig::Rig rig("hc705l-mcu", {.init_pins = true, .buffer_at = {0x8000, 0}});
  console::Buffer image{std::vector<std::uint8_t>(0x10000, 0xFF), {0x9000, 0}};
  hc705l::Hc705lModule module{*rig.port, [] { return 1; }, rig.buffer, image};
  EXPECT_EQ(module.loaderload(), kLinkFailure);
  EXPECT_EQ(module.fail_address(), 0u);
  EXPECT_EQ(module.progop(), kLinkFailure);
}

// Each loader: 256 bytes from 0050h summing to 00h (it checks that before it answers).
TEST(Hc705lModule, LoaderContract) {
  for (int type = 0; type < hc705l::kTypeCount; ++type) {
    const auto bytes = hc705l::type_row(type).loader;
    EXPECT_EQ(bytes.size(), 256u);
    EXPECT_EQ(std::accumulate(bytes.begin(), bytes.end(), 0) % 256, 0);
  }
}

}  // namespace
