// The 68hc811-mcu module on simulated parts: program through the work image with each
// reply compared, verify, blank check, erase, read, CONFIG, and the link failures.
#include <gtest/gtest.h>

#include <vector>

#include "console/buffer.hpp"
#include "hc11_link_rig.hpp"
#include "hc811/module.hpp"

namespace {

struct Rig811 {
  Rig811(const std::string& chip, int type) : link(chip, true), row(*hc811::type_row(type)) {
    for (std::uint32_t a = 0; a < 0x10000; ++a) buffer.WriteToBuffer(std::uint8_t(a * 11 + 2), a);
  }
  hc11_rig::LinkRig link;
  hc811::TypeRow row;
  console::Buffer buffer{std::vector<std::uint8_t>(0x10800, 0xFF), {0x2000, 0}};
  console::Buffer work{std::vector<std::uint8_t>(2048, 0xFF), {0x3000, 0}};
  hc811::Hc811Module module{*link.port, [this] { return std::optional(row); }, buffer, work};
};

TEST(Hc811Module, ProgramVerifyBlankCheckEraseAndReadOfBothTypes) {
  for (const int type : {0, 1}) {
    SCOPED_TRACE(type);
    Rig811 r(type == 0 ? "mc68hc811e2" : "mc68hc11a8", type);
    const std::uint32_t first = r.row.first, last = r.row.last;
    ASSERT_EQ(r.module.operate(device::Op::Program, {}), 0);
    int wrong = 0;
    for (std::uint32_t a = first; a <= last; ++a) wrong += r.link.part->memory(std::uint16_t(a)) != (r.buffer.ReadBuffer(a) & 0xFF);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(r.module.operate(device::Op::Verify, {}), 0);
    EXPECT_EQ(r.module.operate(device::Op::Blank, {}), hc811::kVerifyMismatch);
    EXPECT_EQ(r.module.fail_address(), first);
    for (std::uint32_t a = first; a <= last; ++a) r.buffer.WriteToBuffer(0x00, a);
    EXPECT_EQ(r.module.operate(device::Op::Read, {}), 0);
    EXPECT_EQ(r.buffer.ReadBuffer(first), r.link.part->memory(std::uint16_t(first)));
    EXPECT_EQ(r.work.ReadBuffer(0), r.link.part->memory(std::uint16_t(first))) << "the work image starts at the zone";
    EXPECT_EQ(r.module.operate(device::Op::Erase, {}), 0);
    EXPECT_EQ(r.module.operate(device::Op::Blank, {}), 0);
    r.link.expect_unpowered();
  }
}

// A reply that differs at the first address reports that address and stops there.
TEST(Hc811Module, AProgramReplyThatDiffersReportsItsAddress) {
  Rig811 r("mc68hc811e2+stuck=0xF800.0", 0);
  r.buffer.WriteToBuffer(0x02, 0xF800);
  EXPECT_EQ(r.module.operate(device::Op::Program, {}), hc811::kProgramMismatch);
  EXPECT_EQ(r.module.fail_address(), 0xF800u);
  EXPECT_EQ(r.link.part->memory(0xF801), 0xFF) << "nothing after the failing address";
  r.link.expect_unpowered();
}

TEST(Hc811Module, ConfigProgramReadAndErase) {
  Rig811 r("mc68hc811e2", 0);
  EXPECT_EQ(r.module.config_prog_811(0x5D), 0);
  EXPECT_EQ(r.module.config_read_811(), std::optional<std::uint8_t>(0x5D));
  EXPECT_EQ(r.module.config_erase_811(), 0);
  EXPECT_EQ(r.module.config_read_811(), std::optional<std::uint8_t>(0xFF));
  r.link.expect_unpowered();
}

TEST(Hc811Module, APartThatNeverAnswersIsALinkFailureNeverAValue) {
  Rig811 r("mc68hc811e2+nosync", 0);
  EXPECT_EQ(r.module.operate(device::Op::Program, {}), hc811::kLinkFailure);
  EXPECT_EQ(r.module.config_read_811(), std::nullopt);
  EXPECT_EQ(r.link.part->eeprom_cycles(), 0);
  r.link.expect_unpowered();
}

}  // namespace
