// The hc711-mcu module on simulated parts: both program paths, read into the buffer and
// the device image, verify and blank check, the EEPROM erase, CONFIG, the type 6 hole,
// and the link failures that end an operation with the part unpowered.
#include <gtest/gtest.h>

#include <vector>

#include "console/buffer.hpp"
#include "hc11_link_rig.hpp"
#include "hc711/module.hpp"

namespace {

struct ModuleRig {
  ModuleRig(const std::string& chip, int type, hc711::Zone zone) : link(chip), row(*hc711::type_row(type)), zone(zone) {
    for (std::uint32_t a = 0; a < 0x10000; ++a) buffer.WriteToBuffer(std::uint8_t(a * 13 + 5), a);
  }
  hc11_rig::LinkRig link;
  hc711::TypeRow row;
  hc711::Zone zone;
  console::Buffer buffer{std::vector<std::uint8_t>(0x20000, 0xFF), {0x2000, 0}};
  console::Buffer image{std::vector<std::uint8_t>(0x20000, 0xFF), {0x2000, 0}};
  hc711::Hc711Module module{*link.port, [this] { return std::optional(row); }, [this] { return zone; }, buffer, image};
};

int differing(const sim::chips::Hc11BootstrapPart& part, const console::Buffer& buffer, hc711::Zone z) {
  int n = 0;
  for (std::uint32_t a = z.first; a <= z.last; ++a) n += part.memory(std::uint16_t(a)) != (buffer.ReadBuffer(a) & 0xFF);
  return n;
}

// Type 0 through the resident utilities, type 7 through the EPROM loaders (one reply
// behind: the last byte is programmed too).
TEST(Hc711Module, EpromProgramReadVerifyAndBlankCheckOnBothPaths) {
  struct Case {
    const char* chip;
    int type;
  };
  for (const Case c : {Case{"mc68hc711e9", 0}, Case{"mc68s711e9", 7}}) {
    SCOPED_TRACE(c.chip);
    ModuleRig r(c.chip, c.type, {0xD000, 0xD07F});
    EXPECT_EQ(r.module.blankop(), 0);
    EXPECT_EQ(r.module.progop1() == device::kNoOperation ? r.module.progop2() : 0, c.type == 0 ? 0 : 0);
    if (c.type == 0) { EXPECT_EQ(differing(*r.link.part, r.buffer, r.zone), 0); }
    ASSERT_EQ(differing(*r.link.part, r.buffer, r.zone), 0);
    EXPECT_EQ(r.module.verifyop(), 0);
    EXPECT_EQ(r.module.blankop(), hc711::kMismatch);
    EXPECT_EQ(r.module.fail_address(), 0xD000u);
    r.buffer.WriteToBuffer(0x00, 0xD07F);
    EXPECT_EQ(r.module.verifyop(), hc711::kMismatch);
    EXPECT_EQ(r.module.fail_address(), 0xD07Fu) << "the last byte";
    EXPECT_EQ(r.module.readop_711(1), 0);
    EXPECT_EQ(differing(*r.link.part, r.buffer, r.zone), 0);
    r.link.expect_unpowered();
  }
}

TEST(Hc711Module, EepromProgramEraseAndConfig) {
  ModuleRig r("mc68hc711e9", 4, {0xB600, 0xB7FF});
  ASSERT_EQ(r.module.progop2(), 0);
  EXPECT_EQ(differing(*r.link.part, r.buffer, r.zone), 0);
  EXPECT_EQ(r.module.verifyop(), 0);
  EXPECT_EQ(r.module.eraseop(), 0);
  EXPECT_EQ(r.module.blankop(), 0);
  EXPECT_EQ(r.module.config_prog_711(0x0A), 0);
  EXPECT_EQ(r.module.config_read_711(), std::optional<std::uint8_t>(0x0A));
  EXPECT_EQ(r.module.config_erase_711(), 0);
  EXPECT_EQ(r.module.config_read_711(), std::optional<std::uint8_t>(0x0F));
  r.link.expect_unpowered();
}

// No answer to the sync, and a wrong echo: result 2, the part unpowered, the programming
// voltage never on the part, nothing programmed; a CONFIG read gives no value. (The
// noise fault spoils the part's ninth character: the echo of the loader's eighth byte.)
TEST(Hc711Module, LinkFailuresEndWithThePartUnpoweredAndNoProgrammingVoltage) {
  for (const char* chip : {"mc68s711e9+nosync", "mc68s711e9+noise=9"}) {
    SCOPED_TRACE(chip);
    ModuleRig r(chip, 7, {0xD000, 0xD00F});
    EXPECT_EQ(r.module.progop2(), hc711::kLinkFailure);
    r.link.expect_unpowered();
    EXPECT_EQ(r.link.part->vppe_peak_mv(), 0);
    EXPECT_EQ(r.link.part->eprom_pulses(), 0);
  }
  ModuleRig silent("mc68s711e9+nosync", 7, {0xD000, 0xD00F});
  EXPECT_EQ(silent.module.readop_711(1), hc711::kLinkFailure);
  EXPECT_EQ(silent.module.config_read_711(), std::nullopt) << "never a CONFIG value";
  ModuleRig resident("mc68hc711e9+nosync", 0, {0xD000, 0xD00F});
  EXPECT_EQ(resident.module.progop1(), hc711::kLinkFailure) << "the jump's echoes never come";
  EXPECT_EQ(resident.link.part->eprom_pulses(), 0);
  resident.link.expect_unpowered();
}

// Type 6: B000h-CFFFh are not its EPROM. A read leaves 00h there; verify and blank
// check never look at them.
TEST(Hc711Module, Type6SkipsTheHole) {
  ModuleRig r("mc68hc711e20", 6, {0x9000, 0xD00F});
  for (std::uint32_t a = 0x9000; a <= 0xD00F; ++a) r.buffer.WriteToBuffer(0xFF, a);
  EXPECT_EQ(r.module.readop_711(2), 0);
  EXPECT_EQ(r.image.ReadBuffer(0xB000), 0x00);
  EXPECT_EQ(r.image.ReadBuffer(0xCFFF), 0x00);
  EXPECT_EQ(r.image.ReadBuffer(0xD000), 0xFF);
  EXPECT_EQ(r.module.blankop(), 0) << "the 00h of the hole are not checked";
  for (std::uint32_t a = 0xB000; a < 0xD000; ++a) r.buffer.WriteToBuffer(0x12, a);
  EXPECT_EQ(r.module.verifyop(), 0);
  EXPECT_EQ(hc711::next_address(r.row, 0xAFFF), 0xD000u);
  EXPECT_EQ(hc711::next_address(*hc711::type_row(7), 0xAFFF), 0xB000u);
  r.link.expect_unpowered();
}

// The buffer's CONFIG value by type: 003Fh for the K types, 103Fh with bits 4-7 set for
// the F1, cleared for the others.
TEST(Hc711Module, BufferConfigValueByType) {
  console::Buffer buffer{std::vector<std::uint8_t>(0x20000, 0xFF), {0x2000, 0}};
  buffer.WriteToBuffer(0x05, 0x103F);
  buffer.WriteToBuffer(0x37, 0x003F);
  EXPECT_EQ(hc711::buffer_config(*hc711::type_row(9), buffer), 0xF5);
  EXPECT_EQ(hc711::buffer_config(*hc711::type_row(4), buffer), 0x05);
  EXPECT_EQ(hc711::buffer_config(*hc711::type_row(5), buffer), 0x37);
  buffer.WriteToBuffer(0xF5, 0x103F);
  EXPECT_EQ(hc711::buffer_config(*hc711::type_row(4), buffer), 0x05);
}

}  // namespace
