// The XC9500 driver against the simulated parts: program, verify, read, blank check,
// erase and the protect operations with their result codes; every operation ends with
// the part powered down.
#include <gtest/gtest.h>

#include "xc9500_rig.hpp"

namespace {

using xc9500_test::Xc9500Rig;
// These are type numbers, not positions in a list of part sizes. The rig takes its type and its
// simulated part separately, so a test has to keep the two matched unless a refusal is what it
// wants.
constexpr int kXc9536 = 0, kXc95108 = 2, kXc9572 = 6;

// Gives the pulses one programming pass should take: one for each byte other than FFh, since FFh
// is the erased state and is not sent. Only the first size bytes count, and the image must hold at
// least that many.
int bytes_to_program(const std::vector<std::uint8_t>& image, std::uint32_t size) {
  int n = 0;
  for (std::uint32_t a = 0; a < size; ++a) n += image[a] != 0xFF;
  return n;
}

TEST(Xc9500Operations, ProgramVerifiesAfterOnePassAndReadsBackTheImage) {
  for (int type : {kXc9536, kXc9572, kXc95108}) {
    // The class number is cast straight to the simulator's kind, so both enums must keep the same
    // order and values.
    Xc9500Rig rig(type, sim::chips::blank_xc9500(sim::chips::Xc9500Kind(int(xc9500::class_of(type)))));
    SCOPED_TRACE(rig.row.name);
    rig.random_image(unsigned(type) + 1);
    EXPECT_EQ(rig.driver.progop(rig.images()), 0);
    EXPECT_EQ(rig.chip->program_pulses(), bytes_to_program(rig.image, rig.row.size)) << "one pass, no FFh byte sent";
    rig.expect_powered_down();
    EXPECT_EQ(rig.driver.verifyop(rig.images()), 0);
    // The image is copied and then overwritten with 00h, so the comparison passes only if readop
    // really fills it. Only the first row.size bytes are compared.
    const std::vector<std::uint8_t> want = rig.image;
    std::fill(rig.image.begin(), rig.image.end(), 0x00);
    EXPECT_EQ(rig.driver.readop(rig.images(), 0), 0);
    EXPECT_TRUE(std::equal(want.begin(), want.begin() + rig.row.size, rig.image.begin()));
    rig.expect_powered_down();
  }
}

// The Vop supply switched onto its pin counts as a programming level at its idle level
// too: on only 10 ms after the supply is up, off 5 ms before the supply goes.
TEST(Xc9500Operations, TheVopSupplyOutsideThePowerOrderIsABreach) {
  constexpr std::uint8_t kVopBit = 0x20, kSupplyBits = 0xC0;  // XC9572 class: pin 30, pins 31-32
  enum Step { VopOn, VopOff, VccOn, VccOff, Wait1, Wait20 };
  struct Case {
    std::vector<Step> steps;
    std::vector<sim::Rule> rules;
  };
  // Each expected list follows from the waits. 1 ms after VccOn is short of the 10 ms settling
  // time, and 1 ms after VopOff is short of the 5 ms before the supply may go. 20 ms satisfies
  // both, so the last case expects no breach.
  const Case cases[] = {
      {{VopOn, Wait20, VccOn}, {sim::Rule::ProgrammingWithoutSupply}},
      {{VccOn, Wait1, VopOn}, {sim::Rule::ProgrammingBeforeSettled}},
      {{VccOn, Wait20, VopOn, Wait20, VccOff}, {sim::Rule::SupplyFellUnderProgramming}},
      {{VccOn, Wait20, VopOn, Wait20, VopOff, Wait1, VccOff}, {sim::Rule::SupplyFellUnderProgramming}},
      {{VccOn, Wait20, VopOn, Wait20, VopOff, Wait20, VccOff}, {}},
  };
  for (const Case& c : cases) {
    Xc9500Rig rig(kXc9572, sim::chips::blank_xc9500(sim::chips::Xc9500Kind::Xc9572));
    port::Port& p = *rig.port;
    // The levels are set before the first step, so the cases differ only in switching order and
    // waits.
    p.pins.setvop(52);
    p.pins.setvhh(87);
    p.pins.setvcc(82);
    for (Step s : c.steps) {
      switch (s) {
        // Vop needs both latches, while VopOff clears only EBh. E3h also carries the supply bits,
        // so the steps set single bits there and leave the others standing.
        case VopOn: p.io.set_latch_bits(0xEB, kVopBit), p.io.set_latch_bits(0xE3, kVopBit); break;
        case VopOff: p.io.clear_latch_bits(0xEB, kVopBit); break;
        case VccOn: p.io.set_latch_bits(0xE3, kSupplyBits), p.io.set_latch_bits(0xF3, kSupplyBits); break;
        case VccOff: p.io.clear_latch_bits(0xF3, kSupplyBits); break;
        case Wait1: p.delays.waitms(1); break;
        case Wait20: p.delays.waitms(20); break;
      }
    }
    const std::vector<sim::Breach> taken = rig.programmer.breaches().take();
    std::vector<sim::Rule> rules;
    for (const sim::Breach& b : taken) rules.push_back(b.rule);
    // Comparing whole vectors fixes the number and order of breaches as well as their kind, and an
    // empty list means none is allowed.
    EXPECT_EQ(rules, c.rules) << rig.programmer.breaches().report();
    for (const sim::Breach& b : taken) EXPECT_EQ(b.pin, b.rule == sim::Rule::SupplyFellUnderProgramming ? "VCC (socket pin 31)" : "Vop supply (socket pin 30)");
  }
}

TEST(Xc9500Operations, AStuckCellFailsProgramAfterTwentyFiveAttemptsAtItsAddress) {
  Xc9500Rig rig(kXc9572, "xc9572:blank+stuck=4096.2");
  rig.random_image(5);
  // The fault is in bit 2 of byte 4096. A random byte might have a 1 there and never show it, so
  // 00h forces the cell to be programmed. This must come before the pulses are counted from the
  // image.
  rig.image[4096] = 0x00;
  EXPECT_EQ(rig.driver.progop(rig.images()), 1);
  EXPECT_EQ(rig.driver.resultadr, 4096u);
  // Every attempt sends all the bytes again, not just the failing one, hence the factor of 25.
  EXPECT_EQ(rig.chip->program_pulses(), 25 * bytes_to_program(rig.image, rig.row.size));
  rig.expect_powered_down();
}

TEST(Xc9500Operations, ASlowCellTakesASecondPass) {
  Xc9500Rig rig(kXc9572, "xc9572:blank+slow=32.1");
  std::fill(rig.image.begin(), rig.image.end(), 0xFF);
  // FDh clears only bit 1, the slow cell, so the image has one byte to send and two pulses mean
  // two passes.
  rig.image[32] = 0xFD;
  EXPECT_EQ(rig.driver.progop(rig.images()), 0);
  EXPECT_EQ(rig.chip->program_pulses(), 2);
}

TEST(Xc9500Operations, AWrongPartIsRefusedBeforeAnyProgrammingPulse) {
  struct Case {
    int type;
    const char* part;
  };
  // The third part is of the right kind with only its ID changed, so the refusal there must come
  // from the ID.
  for (const Case& c : {Case{kXc9572, "xc9536"}, Case{kXc9536, "xc95108"}, Case{kXc9572, "xc9572:blank+id=63C9"}}) {
    Xc9500Rig rig(c.type, c.part);
    SCOPED_TRACE(c.part);
    rig.random_image(3);
    EXPECT_EQ(rig.driver.progop(rig.images()), 2);
    EXPECT_EQ(rig.driver.eraseop(rig.images()), 2);
    EXPECT_EQ(rig.driver.rdprotop(), 2);
    EXPECT_EQ(rig.chip->program_pulses() + rig.chip->erase_pulses(), 0);
    rig.expect_powered_down();
  }
}

// A cell erased only to the margin reads 1 at the read and verify levels and 0 at the
// blank check's low levels: the blank check finds it, a read does not.
TEST(Xc9500Operations, TheBlankCheckReadsAMarginalCellAtItsLowLevels) {
  Xc9500Rig rig(kXc9572, "xc9572:blank+margin=4096.2");
  EXPECT_EQ(rig.driver.blankop(rig.images()), 1);
  EXPECT_EQ(rig.driver.resultadr, 4096u);
  EXPECT_EQ(rig.driver.readop(rig.images(), 0), 0);
  EXPECT_EQ(rig.image[4096], 0xFF);
  rig.random_image(9);
  // Setting bit 2 asks for the marginal cell to stay erased. A random 0 there would program it,
  // and the test would no longer show what verify makes of the margin.
  rig.image[4096] |= 0x04;
  EXPECT_EQ(rig.driver.progop(rig.images()), 0) << "the verify reads it erased";
  rig.expect_powered_down();
}

TEST(Xc9500Operations, EraseTakesAProgrammedPartBlank) {
  Xc9500Rig rig(kXc95108, "xc95108:programmed");
  EXPECT_EQ(rig.driver.blankop(rig.images()), 1);
  EXPECT_EQ(rig.driver.resultadr, 0u);
  EXPECT_EQ(rig.driver.eraseop(rig.images()), 0);
  EXPECT_EQ(rig.chip->erase_pulses(), 2) << "one attempt: 0010h and 1010h";
  EXPECT_EQ(rig.driver.blankop(rig.images()), 0);
  rig.expect_powered_down();
}

TEST(Xc9500Operations, AnEraseThatNeverCompletesGivesUpAfterTwentyFiveAttempts) {
  Xc9500Rig rig(kXc9536, "xc9536:programmed+noerase");
  EXPECT_EQ(rig.driver.eraseop(rig.images()), 1);
  // Each attempt gives two pulses, so 25 attempts make 50.
  EXPECT_EQ(rig.chip->erase_pulses(), 50);
  rig.expect_powered_down();
}

TEST(Xc9500Operations, ReadProtectionRefusesReadsAndProgramButNotErase) {
  Xc9500Rig rig(kXc9572, "xc9572");
  EXPECT_EQ(rig.driver.rdprotop(), 0);
  EXPECT_TRUE(rig.chip->read_protected());
  rig.expect_powered_down();
  EXPECT_EQ(rig.driver.readop(rig.images(), 0), 3);
  rig.expect_powered_down();
  EXPECT_EQ(rig.driver.blankop(rig.images()), 3);
  EXPECT_EQ(rig.driver.progop(rig.images()), 3);
  rig.expect_powered_down();
  // Erase comes last because it also lifts the protection that the refusals above depend on.
  EXPECT_EQ(rig.driver.eraseop(rig.images()), 0);
  EXPECT_FALSE(rig.chip->read_protected());
}

TEST(Xc9500Operations, WriteProtectionRefusesEraseAndProgram) {
  Xc9500Rig rig(kXc9536, "xc9536");
  EXPECT_EQ(rig.driver.wrprotop(), 0);
  rig.expect_powered_down();
  EXPECT_TRUE(rig.chip->write_protected());
  EXPECT_EQ(rig.driver.eraseop(rig.images()), 3);
  rig.expect_powered_down();
  EXPECT_EQ(rig.driver.progop(rig.images()), 3);
  // A fresh rig is used because this part starts out secured, which makes read and verify return
  // 3, whereas the first rig was only write-protected.
  Xc9500Rig secured(kXc9536, "xc9536:blank+secured");
  EXPECT_EQ(secured.driver.readop(secured.images(), 0), 3);
  EXPECT_EQ(secured.driver.verifyop(secured.images()), 3);
}

TEST(Xc9500Operations, Xc9536DataBit3TravelsOnE1Bit6) {
  Xc9500Rig rig(kXc9536, "xc9536");
  // Clearing the trace drops what the rig's setup recorded, so index 0 is the first access of the
  // address call.
  rig.trace().clear();
  // 2A5h splits into A5h on E0h and 02h on E1h. The data bytes 08h and F7h are complements, so bit
  // 3 is first 1 and then 0 on E1h bit 6.
  rig.driver.bus().address(0x2A5);
  rig.driver.bus().write(0x08);
  rig.driver.bus().write(0xF7);
  const auto a = platform::latch_accesses(rig.trace().transfers(), 0x2E0);
  // Three calls with two accesses each make six. The assertion stops the test here, since the
  // checks below index up to a[5].
  ASSERT_EQ(a.size(), 6u);
  using K = platform::LatchAccess::Kind;
  EXPECT_EQ(a[0].code, 0xE0);
  EXPECT_EQ(a[0].value, 0xA5);
  EXPECT_EQ(a[1].code, 0xE1);
  EXPECT_EQ(a[1].value & 0x3F, 0x02) << "address bits 8-13 on E1h bits 0-5";
  EXPECT_EQ(a[2].kind, K::Write);
  EXPECT_EQ(a[2].code, 0xE4);
  EXPECT_EQ(a[2].value, 0x08);
  EXPECT_EQ(a[3].code, 0xE1);
  EXPECT_EQ(a[3].value & 0x40, 0x40) << "bit 3 of the data on E1h bit 6";
  EXPECT_EQ(a[5].code, 0xE1);
  EXPECT_EQ(a[5].value & 0x40, 0x00);
  EXPECT_EQ(a[5].value & 0x3F, 0x02) << "the address bits stay";
}

}  // namespace
