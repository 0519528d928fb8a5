// The pic17c4x-mcu module on simulated PIC17C4x parts: program, verify, read and blank
// check over the word bus, the configuration fuses and the protect screen's steps, the
// failing word's address, a protected part.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "pic17/pic17c4x.hpp"
#include "pic17/port_profile.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"

namespace {

using pic17::FuseOp;

// One part in the socket, a random image of `words` words in the buffer.
struct Rig : device_rig::Rig {
  Rig(const std::string& chip, std::uint32_t words)
      : device_rig::Rig("pic17c4x-mcu", {.part = chip, .buffer_size = 0x20000, .fill = 0x00}), words(words) {
    zone.bufend = words - 1;
    std::mt19937 noise{words};
    for (std::uint32_t a = 0; a < 2 * words; ++a) buffer.WriteToBuffer(std::uint8_t(noise()), a);
  }
  std::uint16_t buffer_word(std::uint32_t w) const {
    return std::uint16_t(buffer.ReadBuffer(2 * w) | buffer.ReadBuffer(2 * w + 1) << 8);
  }
  int fuse_op(FuseOp op) { return module.operate(device::Op::Security, device::Selector{int(op)}); }
  void expect_idle() const {
    device_rig::expect_idle(programmer, 0xE5, 0xF5);
    EXPECT_FALSE(model->programming_mode());
  }

  sim::chips::Pic17WordBusChip* model = part_as<sim::chips::Pic17WordBusChip>();
  std::uint32_t words;
  std::uint8_t fuses = pic17::kErasedFuses;
  pic17::Zone zone;
  std::vector<std::uint32_t> progress;
  pic17::Pic17c4xModule module{*port,
                               {.words = [this] { return words; },
                                .zone = [this] { return zone; },
                                .buffer = &buffer,
                                .fuses = &fuses,
                                .progress = [this](std::uint32_t at) { progress.push_back(at); }}};
};

// A blank part checks blank; programmed, it verifies and reads back as the buffer, and
// the blank check then fails at its first word.
TEST(Pic17c4xModule, ProgramsVerifiesAndReadsBack) {
  Rig r("pic17c42", 0x800);
  ASSERT_EQ(r.module.blankop(), pic17::kPassed);
  ASSERT_EQ(r.module.progop(), pic17::kPassed);
  r.expect_idle();
  EXPECT_EQ(r.progress.back(), 0x7FFu);
  for (std::uint32_t w = 0; w < r.words; ++w) ASSERT_EQ(r.model->word(w), r.buffer_word(w)) << w;
  ASSERT_EQ(r.module.verifyop(), pic17::kPassed);

  const console::Buffer image = r.buffer;
  for (std::uint32_t a = 0; a < 0x1000; ++a) r.buffer.WriteToBuffer(0, a);
  r.fuses = 0;
  ASSERT_EQ(r.module.readop(), pic17::kPassed);
  r.expect_idle();
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(r.buffer.ReadBuffer(a), image.ReadBuffer(a)) << a;
  EXPECT_EQ(r.fuses, 0xFF) << "the read ends with the configuration";
  EXPECT_EQ(r.module.blankop(), pic17::kWordError);
  EXPECT_EQ(r.module.resultadr(), 0u);
}

// A zone placed in the part: the device start word, and the display's reads at any word.
TEST(Pic17c4xModule, DeviceStartAndWordReads) {
  Rig r("pic17c44", 0x2000);
  r.zone = {0x10, 0x2F, 0x1F00};
  ASSERT_EQ(r.module.progop(), pic17::kPassed);
  for (std::uint32_t w = 0; w < 0x20; ++w) ASSERT_EQ(r.model->word(0x1F00 + w), r.buffer_word(0x10 + w)) << w;
  EXPECT_EQ(r.model->word(0x1EFF), 0xFFFF);
  EXPECT_EQ(r.model->word(0x1F20), 0xFFFF);
  ASSERT_EQ(r.module.read_begin(0), 0);
  EXPECT_EQ(r.module.read_byte(2 * 0x1F05 + 1), r.buffer.ReadBuffer(2 * 0x15 + 1));
  EXPECT_EQ(r.module.read_byte(2 * 0x1F01), r.buffer.ReadBuffer(2 * 0x11)) << "a word behind the part";
  EXPECT_EQ(r.module.read_byte(2 * 0x1F20), 0xFF);
  r.module.read_end();
  r.expect_idle();
}

// A stuck bit ends programming at its word after 25 tries; the words before it stay.
TEST(Pic17c4xModule, StuckWordFailsAtItsAddress) {
  Rig r("pic17c42+stuck=0x123.5", 0x800);
  for (std::uint32_t w = 0; w < r.words; ++w) r.buffer.WriteToBuffer(0x00, 2 * w);
  ASSERT_EQ(r.module.progop(), pic17::kWordError);
  EXPECT_EQ(r.module.resultadr(), 0x123u);
  EXPECT_EQ(r.progress.back(), 0x123u);
  EXPECT_EQ(r.model->word(0x122), r.buffer_word(0x122));
  EXPECT_EQ(r.model->word(0x124), 0xFFFF);
  r.expect_idle();
}

// The fuses: only the 0 bits are pulsed (BFh pulses FE06h alone), read back as the low
// byte at FE00h; a configuration that is not erased fails the blank check.
TEST(Pic17c4xModule, ConfigurationFuses) {
  Rig r("pic17c43", 0x1000);
  r.fuses = 0xBF;
  ASSERT_EQ(r.fuse_op(FuseOp::Program), pic17::kPassed);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r.model->fuse_pulses(k), k == 6 ? 1 : 0) << k;
  r.fuses = 0xFF;
  ASSERT_EQ(r.fuse_op(FuseOp::Read), pic17::kPassed);
  EXPECT_EQ(r.fuses, 0xBF);
  EXPECT_EQ(r.fuse_op(FuseOp::Verify), pic17::kPassed);
  r.fuses = 0xBE;
  EXPECT_EQ(r.fuse_op(FuseOp::Verify), pic17::kFuseError);
  EXPECT_EQ(r.module.blankop(), pic17::kFusesNotBlank);
  r.expect_idle();
}

// The protect screen: BFh programmed; it passes only when FPMM1 and FPMM0 both read 0,
// and the configuration kept for the buffer stays as it was.
TEST(Pic17c4xModule, ProtectVerifyNeedsBothModeBits) {
  Rig r("pic17c44", 0x2000);
  r.fuses = 0xF5;
  ASSERT_EQ(r.fuse_op(FuseOp::ProtectProgram), pic17::kPassed);
  EXPECT_EQ(r.fuse_op(FuseOp::ProtectVerify), pic17::kFuseError) << "mode 10 is not protected";
  EXPECT_EQ(r.fuses, 0xF5);
  r.fuses = 0xEF;
  ASSERT_EQ(r.fuse_op(FuseOp::Program), pic17::kPassed);
  EXPECT_EQ(r.fuse_op(FuseOp::ProtectVerify), pic17::kPassed);
  EXPECT_TRUE(r.model->protected_part());
}

// AUTO's configuration step leaves the part protected; a protected part reads 0000h
// in every word, so it fails verify, and it programs no more words.
TEST(Pic17c4xModule, ProtectedPartReadsZeroAndFailsVerify) {
  Rig r("pic17c42", 0x800);
  ASSERT_EQ(r.module.progop(), pic17::kPassed);
  r.fuses = 0xFF;
  ASSERT_EQ(r.fuse_op(FuseOp::AutoProgram), pic17::kPassed);
  EXPECT_EQ(r.fuses, 0xAF);
  EXPECT_EQ(r.module.verifyop(), pic17::kWordError);
  ASSERT_EQ(r.module.readop(), pic17::kPassed);
  for (std::uint32_t a = 0; a < 0x1000; a += 111) EXPECT_EQ(r.buffer.ReadBuffer(a), 0) << a;

  Rig secured("pic17c44+secured", 0x2000);
  EXPECT_EQ(secured.module.progop(), pic17::kWordError);
  EXPECT_EQ(secured.module.resultadr(), 0u);
}

}  // namespace
