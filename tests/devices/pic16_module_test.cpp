// The pic16-mcu module on simulated parts of its three kinds: program, verify, read and
// blank check through the serial engine and the parallel bus, the configuration and IDs,
// the data memory and the MTA data EEPROM, the error kinds and their addresses, ESC.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "eprom32_rig.hpp"
#include "pic16/module.hpp"
#include "pic16/port_profile.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic16c5x.hpp"

namespace {

using pic16::IdConfig;
using pic16::PicOp;
using pic16::Working;

// One part of type `type` in the socket, a random image of its size in the buffer.
struct Rig : device_rig::Rig {
  Rig(int type, const std::string& chip) : device_rig::Rig("pic16-mcu", {.part = chip, .fill = 0x00}) {
    const auto tables = pic16::tables();
    working = *pic16::decode(*tables.row(0, type), type);
    pic16::reset(values, working);
    zone.bufend = 2 * working.words - 1;
    std::mt19937 noise{std::uint32_t(type)};
    const std::uint8_t high = working.serial() ? 0x3F : 0x0F;
    for (std::uint32_t a = 0; a < 2 * working.words; a += 2) {
      buffer.WriteToBuffer(std::uint8_t(noise()), a);
      buffer.WriteToBuffer(std::uint8_t(noise() & high), a + 1);
    }
    for (std::uint32_t i = 0; i < working.data_bytes; ++i) buffer.WriteToBuffer(std::uint8_t(noise()), 0xD000 + i);
  }
  sim::chips::Pic16SerialChip* serial() const { return dynamic_cast<sim::chips::Pic16SerialChip*>(model); }
  sim::chips::Pic16c5xChip* parallel() const { return dynamic_cast<sim::chips::Pic16c5xChip*>(model); }
  std::uint16_t buffer_word(std::uint32_t w) const {
    return std::uint16_t(buffer.ReadBuffer(2 * w) | buffer.ReadBuffer(2 * w + 1) << 8);
  }
  std::uint16_t part_word(std::uint32_t w) const { return serial() ? serial()->word(w) : parallel()->word(w); }
  int security(PicOp op) { return module.operate(device::Op::Security, device::Selector{int(op)}); }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  sim::ChipModel* model = part_as<sim::ChipModel>();
  Working working;
  IdConfig values;
  pic16::Zone zone;
  std::vector<std::uint32_t> progress;
  pic16::Pic16Module module{*port,
                            {.working = [this] { return working; },
                             .zone = [this] { return zone; },
                             .buffer = &buffer,
                             .values = &values,
                             .progress = [this](std::uint32_t at) { progress.push_back(at); }}};
};

struct Part {
  int type;
  const char* chip;
};

// Blank check, program with IDs, verify, the configuration; a read of the part gives the
// buffer, the IDs and the configuration back; AUTO's lock step then protects the part.
TEST(Pic16Module, EveryKindProgramsVerifiesReadsBackAndLocks) {
  for (const Part& p : {Part{5, "pic16c84"}, Part{9, "pic16c74"}, Part{15, "pic16c73"}, Part{4, "pic16c71"},
                        Part{3, "pic16c57"}, Part{0, "pic16c54"}, Part{19, "mta85402"}}) {
    SCOPED_TRACE(p.chip);
    Rig r(p.type, p.chip);
    r.values.ids = {0x01, 0x02, 0x03, 0x04};
    r.values.config = r.working.serial() ? 0x7D : 0x0D;
    pic16::limit(r.values, r.working);
    const std::uint8_t config = r.values.config;
    ASSERT_EQ(r.security(PicOp::AutoBlank), pic16::kPassed);
    ASSERT_EQ(r.module.progop(true), pic16::kPassed);
    ASSERT_EQ(r.module.verifyop(1), pic16::kPassed);
    ASSERT_EQ(r.security(PicOp::ProgramConfig), pic16::kPassed);
    ASSERT_EQ(r.security(PicOp::VerifyConfig), pic16::kPassed);
    r.expect_idle();
    EXPECT_EQ(r.progress.back(), r.working.serial() ? 0x2000u : 2 * r.working.words - 1);
    for (std::uint32_t w = 0; w < r.working.words; w += 97) EXPECT_EQ(r.part_word(w), r.buffer_word(w)) << w;

    const console::Buffer image = r.buffer;
    for (std::uint32_t a = 0; a < 0x10000; ++a) r.buffer.WriteToBuffer(0, a);
    r.values = IdConfig{};
    ASSERT_EQ(r.module.readop(), pic16::kPassed);
    r.expect_idle();
    for (std::uint32_t a = 0; a < 2 * r.working.words; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), image.ReadBuffer(a)) << a;
    for (std::uint32_t i = 0; i < r.working.data_bytes; ++i)
      ASSERT_EQ(r.buffer.ReadBuffer(0xD000 + i), image.ReadBuffer(0xD000 + i)) << "data byte " << i;
    EXPECT_EQ(r.values.ids, (std::array<std::uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(r.values.config, config);
    ASSERT_EQ(r.module.verifyop(2), pic16::kPassed);
    EXPECT_NE(r.module.blankop(), pic16::kPassed);

    ASSERT_EQ(r.security(PicOp::AutoConfigProgram), pic16::kPassed);
    ASSERT_EQ(r.security(PicOp::AutoConfigVerify), pic16::kPassed);
    EXPECT_EQ(r.module.verifyop(0), pic16::kWordError) << "protected words no longer read back";
  }
}

// A stuck word ends the walk at its byte offset; a verify of a protected part fails; a
// difference in the high byte alone is reported at the odd offset; the data memory's
// error carries its buffer address.
TEST(Pic16Module, ErrorsCarryTheirKindAndByteOffset) {
  struct Case {
    Part part;
    const char* fault;
    int result;
    std::uint32_t address;
  };
  for (const Case& c : {Case{{9, "pic16c74"}, "+stuck=0x10.3", pic16::kWordError, 0x20},
                        Case{{3, "pic16c57"}, "+stuck=0x7.0", pic16::kWordError, 0x0E}}) {
    Rig r(c.part.type, std::string(c.part.chip) + c.fault);
    r.buffer.WriteToBuffer(r.buffer.ReadBuffer(c.address) & ~0x09, c.address);
    EXPECT_EQ(r.module.progop(false), c.result) << c.part.chip;
    EXPECT_EQ(r.module.resultadr(), c.address) << c.part.chip;
    r.expect_idle();
  }
  for (const Part& p : {Part{9, "pic16c74"}, Part{4, "pic16c71"}, Part{0, "pic16c54"}}) {
    Rig r(p.type, std::string(p.chip) + "+secured");
    EXPECT_EQ(r.module.verifyop(0), pic16::kWordError) << p.chip;
    EXPECT_EQ(r.module.blankop(), p.type == 0 ? pic16::kConfigError : pic16::kWordError) << p.chip;
  }
  Rig high(9, "pic16c74");
  ASSERT_EQ(high.module.progop(false), pic16::kPassed);
  high.buffer.WriteToBuffer(high.buffer.ReadBuffer(0x41) ^ 0x20, 0x41);
  EXPECT_EQ(high.module.verifyop(0), pic16::kWordError);
  EXPECT_EQ(high.module.resultadr(), 0x41u);

  Rig data(5, "pic16c84");
  ASSERT_EQ(data.module.progop(false), pic16::kPassed);
  data.buffer.WriteToBuffer(data.buffer.ReadBuffer(0xD007) ^ 1, 0xD007);
  EXPECT_EQ(data.module.verifyop(0), pic16::kDataError);
  EXPECT_EQ(data.module.resultadr(), 0xD007u);
}

// The data memory answers at the counter's low bits: after a zone of 10 words its bytes
// still land at their own addresses, and display and compare read them by index.
TEST(Pic16Module, DataMemoryKeepsItsAddressesAfterAShortZone) {
  Rig r(5, "pic16c84");
  r.zone.bufend = 2 * 10 - 1;
  ASSERT_EQ(r.module.progop(false), pic16::kPassed);
  for (std::uint32_t i = 0; i < r.working.data_bytes; ++i)
    ASSERT_EQ(r.serial()->data_byte(i), r.buffer.ReadBuffer(0xD000 + i)) << "data byte " << i;
  ASSERT_EQ(r.module.verifyop(0), pic16::kPassed);
  ASSERT_EQ(r.module.read_begin(pic16::kDataPart), 0);
  for (std::uint32_t i : {0u, 5u, 63u}) EXPECT_EQ(r.module.read_byte(i), r.buffer.ReadBuffer(0xD000 + i)) << i;
  EXPECT_EQ(r.module.read_byte(64), device::kNoAnswer);
  r.module.read_end();
  r.expect_idle();
}

// The PIC16C84 erase: S and AUTO's erase step clear a protected part with its data memory.
TEST(Pic16Module, ThePic16c84EraseClearsProtectionAndDataMemory) {
  Rig r(5, "pic16c84+secured");
  EXPECT_EQ(r.security(PicOp::AutoBlank), pic16::kBlankErased + pic16::kWordError);
  EXPECT_EQ(r.module.blankop(), pic16::kPassed);
  EXPECT_EQ(r.serial()->data_byte(0), 0xFF);
  ASSERT_EQ(r.module.progop(false), pic16::kPassed);
  EXPECT_EQ(r.module.eraseop(), pic16::kPassed);
  EXPECT_EQ(r.module.blankop(), pic16::kPassed);
  Rig none(4, "pic16c71");
  EXPECT_EQ(none.module.eraseop(), pic16::kNoErase);
}

// The protect-bit screen programs the protection and reads it back set; the ID and
// configuration routines of the menu.
TEST(Pic16Module, ProtectBitAndIdRoutines) {
  for (const Part& p : {Part{9, "pic16c74"}, Part{4, "pic16c71"}, Part{0, "pic16c54"}}) {
    SCOPED_TRACE(p.chip);
    Rig r(p.type, p.chip);
    r.values.ids = {0x0A, 0x0B, 0x0C, 0x0D};
    EXPECT_EQ(r.module.progid(), pic16::kPassed);
    EXPECT_EQ(r.module.verifyid(), pic16::kPassed);
    r.values.ids = {};
    EXPECT_EQ(r.module.readid(), pic16::kPassed);
    EXPECT_EQ(r.values.ids, (std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(r.security(PicOp::ProtectVerify), pic16::kConfigError) << "not yet protected";
    EXPECT_EQ(r.security(PicOp::ProtectProgram), pic16::kPassed);
    EXPECT_EQ(r.security(PicOp::ProtectVerify), pic16::kPassed);
  }
}

// ESC during a walk ends it as an error at the word it reached; another key waits.
TEST(Pic16Module, EscEndsAWalkAtItsAddress) {
  Rig r(9, "pic16c74");
  eprom32_test::ScriptKeys keys;
  keys.keys = {0x1B};
  r.port->checks.set_keys(&keys);
  EXPECT_EQ(r.module.verifyop(0), pic16::kWordError);
  EXPECT_EQ(r.module.resultadr(), 0u);
  r.expect_idle();
  keys.keys = {'x'};
  ASSERT_EQ(r.module.blankop(), pic16::kPassed);
  EXPECT_EQ(keys.keys, std::vector<std::uint16_t>{'x'});
}

// The MTA data EEPROM: a byte that does not take fails with its buffer address; the
// erase writes FFh everywhere.
TEST(Pic16Module, TheMtaDataEepromProgramsAndErases) {
  Rig r(19, "mta85402");
  ASSERT_EQ(r.module.progop(false), pic16::kPassed);
  const sim::chips::SerialEeprom24c* eeprom = r.parallel()->data_eeprom();
  ASSERT_TRUE(eeprom);
  EXPECT_EQ(eeprom->size(), 256u);
  for (std::uint32_t i = 0; i < 256; ++i) ASSERT_EQ(eeprom->byte(i), r.buffer.ReadBuffer(0xD000 + i)) << i;
  ASSERT_EQ(r.module.read_begin(pic16::kDataPart), 0);  // compare's read, by index
  EXPECT_EQ(r.module.read_byte(0xA7), eeprom->byte(0xA7));
  r.module.read_end();
  r.expect_idle();
  EXPECT_EQ(r.module.eraseop(), pic16::kPassed);
  for (std::uint32_t i = 0; i < 256; ++i) ASSERT_EQ(eeprom->byte(i), 0xFF) << i;
  EXPECT_EQ(r.module.verifyop(1), pic16::kDataError);
  EXPECT_EQ(r.module.resultadr(), 0xD000u);
}

}  // namespace
