// The PIC12C508/509 module on a simulated part: program memory, configuration and IDs
// over the serial protocol, the tries and over-programming, protection, the checksum.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "device_rig.hpp"
#include "pic12c5xx/module.hpp"
#include "pic12c5xx/port_profile.hpp"
#include "sim/chips/mcu/pic12c5xx.hpp"

namespace {

using pic12c5xx::Supply;

struct Rig : device_rig::Rig {
  explicit Rig(const std::string& chip)
      : device_rig::Rig("pic12c5xx-mcu", {.part = chip}) {
    working.last_word = pic->program_words() - 1;
    zone = {0, 2 * working.last_word + 1, 0, working.last_word};
    std::mt19937 random(5);
    for (std::uint32_t w = 0; w <= working.last_word; ++w) {
      buffer.WriteToBuffer(std::uint8_t(random()), 2 * w);
      buffer.WriteToBuffer(std::uint8_t(random() & 0x0F), 2 * w + 1);
    }
  }
  std::uint16_t buffer_word(std::uint32_t w) const { return pic12c5xx::buffer_word(buffer, 2 * w); }
  void expect_idle() const {
    device_rig::expect_idle(programmer, 0xE5, 0xF5);
    EXPECT_FALSE(pic->programming_mode());
  }

  pic12c5xx::Working working;
  pic12c5xx::WalkZone zone;
  pic12c5xx::ConfigImage image;
  pic12c5xx::Pic12Module module{*port, console,
                                {.working = [this] { return working; },
                                 .zone = [this] { return zone; },
                                 .buffer = &buffer,
                                 .image = &image}};
  sim::chips::Pic12c5xxChip* pic = part_as<sim::chips::Pic12c5xxChip>();
};

TEST(Pic12c5xxModule, ProgramVerifiesAtBothMarginsAndReadsBackWithConfigurationAndIds) {
  for (const char* chip : {"pic12c508", "pic12c509+osccal=C9A"}) {
    Rig r(chip);
    const std::uint32_t last = r.working.last_word;
    const std::uint16_t osccal = r.pic->word(last);
    ASSERT_EQ(r.module.blankop(), pic12c5xx::kPassed) << chip;
    ASSERT_EQ(r.module.progop(), pic12c5xx::kProgramPassed) << chip;
    for (std::uint32_t w = 0; w < last; ++w) ASSERT_EQ(r.pic->word(w), r.buffer_word(w)) << chip << " word " << w;
    EXPECT_EQ(r.pic->word(last), osccal) << "the OSCCAL word is never programmed";
    EXPECT_EQ(r.module.verifyop(Supply::Low), pic12c5xx::kVerifyPassed);
    EXPECT_EQ(r.module.verifyop(Supply::High), pic12c5xx::kVerifyPassed);
    EXPECT_TRUE(r.pic->read_supplies().contains(4280)) << "verify low at setvcc 107";
    EXPECT_TRUE(r.pic->read_supplies().contains(5320)) << "verify high at setvcc 133";

    r.image.config = 0x0D;  // XT, watchdog on, unprotected, MCLR internal
    r.image.ids = {1, 2, 0xA, 0};
    ASSERT_EQ(r.module.progcfg_op(), pic12c5xx::kConfigProgramPassed);
    EXPECT_EQ(r.pic->configuration() & 0x1F, 0x0D);
    for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(r.pic->word(last + 1 + i) & 0xF, r.image.ids[i]);
    EXPECT_EQ(r.module.verifycfg_op(Supply::Low), pic12c5xx::kConfigVerifyPassed);
    EXPECT_EQ(r.module.verifycfg_op(Supply::High), pic12c5xx::kConfigVerifyPassed);

    console::Buffer before = r.buffer;
    for (std::uint32_t a = 0; a < 0x10000; ++a) r.buffer.WriteToBuffer(0, a);
    r.image = {};
    r.module.readop();
    for (std::uint32_t w = 0; w < last; ++w) ASSERT_EQ(r.buffer_word(w), pic12c5xx::buffer_word(before, 2 * w));
    EXPECT_EQ(r.buffer_word(last), osccal) << "a read includes the last word";
    EXPECT_EQ(r.image.config, 0x0D);
    EXPECT_EQ(r.buffer.ReadBuffer(pic12c5xx::kConfigByte), 0x0D);
    EXPECT_EQ(r.image.ids, (std::array<std::uint8_t, 4>{1, 2, 0xA, 0}));
    EXPECT_EQ(r.buffer.ReadBuffer(2 * (last + 3)), 0x0A) << "ID2 at word last + 3";
    EXPECT_EQ(r.module.blankop(), pic12c5xx::kConfigNotBlank);
    r.expect_idle();
  }
}

TEST(Pic12c5xxModule, BlankCheckNamesTheFirstWordThatIsNotBlank) {
  Rig r("pic12c508");
  r.zone = {0, 2 * 0x31 + 1, 0, 0x31};
  for (std::uint32_t a = 0; a < 2 * 0x30; ++a) r.buffer.WriteToBuffer(0xFF, a);
  r.buffer.WriteToBuffer(0x0E, 2 * 0x30 + 1);  // word 30h: EFFh
  ASSERT_EQ(r.module.progop(), pic12c5xx::kProgramPassed);
  r.zone = {0, 1023, 0, 511};
  EXPECT_EQ(r.module.blankop(), pic12c5xx::kWordNotBlank);
  EXPECT_EQ(r.module.resultadr(), 0x30u);
  r.expect_idle();
}

TEST(Pic12c5xxModule, AStuckWordEndsProgramAtItsAddressAndTouchesNothingAfter) {
  Rig r("pic12c508+stuck=0x10.3");
  for (std::uint32_t w = 0; w < 0x20; ++w) r.buffer.WriteToBuffer(0x00, 2 * w);
  EXPECT_EQ(r.module.progop(), pic12c5xx::kProgramError);
  EXPECT_EQ(r.module.resultadr(), 0x10u);
  EXPECT_EQ(r.pic->word(0x0F), r.buffer_word(0x0F));
  EXPECT_EQ(r.pic->word(0x11), 0xFFF);
  r.expect_idle();
}

// The word that reads back on try n gets a pulse of 3 x (n - 1) units with no new load.
TEST(Pic12c5xxModule, OverProgrammingIsThreeUnitsForEveryTryButTheFirst) {
  struct Case {
    const char* chip;
    int units;
  };
  for (const Case& c : {Case{"pic12c508", 0}, Case{"pic12c508+pulses=2", 3}, Case{"pic12c508+pulses=25", 72}}) {
    Rig r(c.chip);
    r.zone = {0, 1, 0, 0};  // one word, not the OSCCAL word
    r.buffer.WriteToBuffer(0x00, 0);
    r.buffer.WriteToBuffer(0x00, 1);
    ASSERT_EQ(r.module.progop(), pic12c5xx::kProgramPassed) << c.chip;
    EXPECT_EQ(r.pic->word(0), 0x000);
    // Begin programming waits 1 ms after its frame; the end frame follows the units.
    const std::uint64_t expected = std::uint64_t(c.units + 1) * 1'000'000;
    EXPECT_GE(r.pic->last_pulse_ns(), expected) << c.chip;
    EXPECT_LT(r.pic->last_pulse_ns(), expected + 200'000) << c.chip;
  }
  Rig slow("pic12c508+pulses=26");
  slow.zone = {0, 1, 0, 0};
  slow.buffer.WriteToBuffer(0x00, 0);
  EXPECT_EQ(slow.module.progop(), pic12c5xx::kProgramError);
  EXPECT_EQ(slow.module.resultadr(), 0u);
  slow.expect_idle();
}

TEST(Pic12c5xxModule, TheZoneLastWordIsSkippedOnlyWhenItIsTheOsccalWord) {
  Rig r("pic12c508");
  r.zone = {0, 2 * 100 + 1, 0, 100};
  r.buffer.WriteToBuffer(0x12, 200);
  r.buffer.WriteToBuffer(0x03, 201);
  ASSERT_EQ(r.module.progop(), pic12c5xx::kProgramPassed);
  EXPECT_EQ(r.pic->word(100), 0x312) << "a zone that ends before the OSCCAL word programs its last word";
  EXPECT_EQ(r.pic->word(101), 0xFFF);
  r.buffer.WriteToBuffer(0x13, 200);
  EXPECT_EQ(r.module.verifyop(Supply::Low), pic12c5xx::kVerifyError);
  EXPECT_EQ(r.module.resultadr(), 100u);
  r.expect_idle();
}

TEST(Pic12c5xxModule, AProtectedPartFailsVerifyFromWord40h) {
  Rig r("pic12c508+secured");
  r.zone = {0, 2 * 0x80 + 1, 0, 0x80};
  for (std::uint32_t w = 0; w <= 0x80; ++w) r.buffer.WriteToBuffer(0x00, 2 * w), r.buffer.WriteToBuffer(0x00, 2 * w + 1);
  r.buffer.WriteToBuffer(0x01, 2 * 0x40);
  EXPECT_EQ(r.module.progop(), pic12c5xx::kProgramError) << "protected words no longer program";
  EXPECT_EQ(r.module.resultadr(), 0x40u);
  EXPECT_EQ(r.module.verifyop(Supply::Low), pic12c5xx::kVerifyError);
  EXPECT_EQ(r.module.resultadr(), 0x40u);
  r.expect_idle();
}

TEST(Pic12c5xxModule, AConfigurationThatDoesNotReadBackIsReportedForEveryOscillator) {
  for (std::uint8_t config : {std::uint8_t(0x1E), std::uint8_t(0x1C)}) {  // IntRC, LP
    Rig r("pic12c508+stuck=0xFFF.0");
    r.image.config = config;
    EXPECT_EQ(r.module.progcfg_op(), pic12c5xx::kConfigProgramError) << int(config);
    EXPECT_EQ(r.module.progcfg_only_op(), pic12c5xx::kConfigProgramError) << int(config);
    r.expect_idle();
  }
}

TEST(Pic12c5xxModule, AnIdThatDoesNotProgramOrVerifyGivesTheIdCodes) {
  Rig r("pic12c508+stuck=0x202.1");
  r.image.ids = {0xF, 0xF, 0x0, 0xF};
  EXPECT_EQ(r.module.progid_op(), pic12c5xx::kIdProgramError);
  EXPECT_EQ(r.module.verifycfg_op(Supply::Low), pic12c5xx::kIdVerifyError);
  EXPECT_EQ(r.module.blankop(), pic12c5xx::kIdNotBlank);
  r.module.readid_op();
  EXPECT_EQ(r.image.ids, (std::array<std::uint8_t, 4>{0xF, 0xF, 0x2, 0xF}));
  r.expect_idle();
}

TEST(Pic12c5xxChecksum, CoversTheProgramWordsButTheLastOrTheFirst64WhenProtected) {
  console::Buffer buffer{std::vector<std::uint8_t>(0x10000, 0x00), {0x2000, 0}};
  for (std::uint32_t w = 0; w < 512; ++w) buffer.WriteToBuffer(0x01, 2 * w), buffer.WriteToBuffer(0x12, 2 * w + 1);
  struct Case {
    std::uint8_t config;
    std::uint32_t bufend;
    std::uint16_t sum;
  };
  // Word 201h (high byte at 4 bits) each; 511 words unprotected, 64 protected.
  for (const Case& c : {Case{0x1F, 1023, std::uint16_t(511 * 0x201 + 0x1F)}, Case{0x17, 1023, std::uint16_t(64 * 0x201 + 0x17)},
                        Case{0x1F, 99, std::uint16_t(50 * 0x201 + 0x1F)}, Case{0x07, 9, std::uint16_t(5 * 0x201 + 0x07)}}) {
    pic12c5xx::ConfigImage image;
    image.config = c.config;
    EXPECT_EQ(pic12c5xx::pic12_checksum(buffer, 512, c.bufend, image), c.sum) << int(c.config) << " " << c.bufend;
  }
}

}  // namespace
