// The XC7200/XC7300 and XC73108 driver against the simulated parts, with class
// sequences the test supplies: program, verify, read and blank check of one type of
// each group, the masked bits, the ID and security checks, the XC7272's Vop ramps and
// the XC73108's two planes; the class tables' facts and the module's refusals.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/cpld-jedec/xc7200.hpp"
#include "xc7200/driver.hpp"
#include "xc7200/module.hpp"
#include "xc7200/port_profile.hpp"
#include "xc7200_sequences.hpp"

namespace {

using namespace xc7200;
using sim::chips::Xc7200Kind;

constexpr std::uint8_t kVopDac = 0xE5;

struct Rig : device_rig::Rig {
  Rig(Program program, int type, Xc7200Kind kind, std::string faults = {})
      : device_rig::Rig("xc7200-epld", {.model = part_of(program, type, kind, faults),
                                        .port_profile = xc7200::port_profile(),
                                        .record = true}),
        driver(*port, program, type),
        row(type_row(program, type)),
        sequence(xc7200_sequences::fitting_sequence(class_table(row.table))),
        masks(class_table(row.table), sequence),
        image(word_part(row.group) ? 2 * kHighPlane : kHighPlane, 0xFF),
        work(kHighPlane, 0xFF) {}
  // The part of the kind with the type's unstored bits, and the faults a description gives.
  static std::unique_ptr<sim::chips::Xc7200Chip> part_of(Program program, int type, Xc7200Kind kind,
                                                         const std::string& faults) {
    sim::chips::Xc7200Part part;
    part.kind = kind;
    part.unstored = xc7200_sequences::unstored_bits(type_row(program, type).table);
    if (!faults.empty()) {
      std::string error;
      const std::string name = kind == Xc7200Kind::Xc73108 ? "xc73108" : "xc7336";
      auto described = sim::chips::make_xc7200(name + ":" + faults, sim::chips::Xc7200Adaptor::Xc7200, error);
      EXPECT_TRUE(described || kind == Xc7200Kind::Xc73108) << error;
      if (described) {
        part.stuck = described->part().stuck;
        part.slow = described->part().slow;
        part.slow_pulses = described->part().slow_pulses;
        part.secured = described->part().secured;
      }
    }
    return std::make_unique<sim::chips::Xc7200Chip>(part);
  }
  // Every value written to the Vop DAC, in order.
  std::vector<std::uint8_t> vop_values() const {
    std::vector<std::uint8_t> values;
    for (const auto& a : platform::latch_accesses(trace().transfers(), device_rig::kBase))
      if (a.kind == platform::LatchAccess::Kind::Write && a.code == kVopDac) values.push_back(std::uint8_t(a.value));
    return values;
  }
  Images images() { return {image, work, row.size - 1, &masks}; }
  void random_image(unsigned seed) {
    std::mt19937 r(seed);
    for (auto& b : image) b = std::uint8_t(r());
  }
  // The device word at a as the test expects it read back: the image under the masks.
  std::uint16_t expected(std::uint32_t a) { return driver.image_word(images(), a) | masks.mask(a); }

  Driver driver;
  const TypeRow& row;
  std::vector<std::uint8_t> sequence;
  ImageMasks masks;
  std::vector<std::uint8_t> image, work;
  sim::chips::Xc7200Chip* chip = part_as<sim::chips::Xc7200Chip>();
};

struct GroupCase {
  Program program;
  int type;
  Xc7200Kind kind;
};

const GroupCase kGroups[] = {
    {Program::Xc7200, 0, Xc7200Kind::Xc7236},   {Program::Xc7200, 4, Xc7200Kind::Xc7272A},
    {Program::Xc7200, 8, Xc7200Kind::Xc7336},   {Program::Xc7200, 10, Xc7200Kind::Xc7372},
    {Program::Xc73108, 0, Xc7200Kind::Xc73108}, {Program::Xc73108, 5, Xc7200Kind::Xc7372OnXc73108},
};

TEST(Xc7200ClassTables, FactsHoldAndSequencesAreCheckedAgainstThem) {
  for (int id = 0; id <= int(TableId::Xc73108); ++id) {
    const ClassTable& t = class_table(TableId(id));
    SCOPED_TRACE(t.name);
    std::uint32_t total = 0;
    for (const auto& [c, n] : t.counts) {
      EXPECT_LT(c, t.masks.size());
      total += n;
    }
    EXPECT_EQ(total, t.groups);
    auto s = xc7200_sequences::fitting_sequence(t);
    EXPECT_EQ(check_sequence(t, s), "");
    auto shorter = s;
    shorter.pop_back();
    EXPECT_NE(check_sequence(t, shorter), "");
    auto leading = s;
    std::swap(leading[0], leading[1]);
    EXPECT_NE(check_sequence(t, leading), "") << "the leading groups are checked";
    auto recount = s;
    recount.back() = recount.front();
    EXPECT_NE(check_sequence(t, recount), "") << "the class counts are checked";
  }
  ClassSequences sequences;
  EXPECT_NE(sequences.supply(TableId::A, {0, 1}), "");
  EXPECT_EQ(sequences.find(TableId::A), nullptr);
}

TEST(Xc7200Driver, ProgramVerifyReadAndBlankCheckCloseForEveryGroup) {
  for (const GroupCase& g : kGroups) {
    Rig rig(g.program, g.type, g.kind);
    SCOPED_TRACE(rig.row.name);
    EXPECT_EQ(rig.driver.blankop(rig.images()), kDone) << "unstored bits read at random on a blank part";
    rig.random_image(unsigned(g.type) + 7);
    ASSERT_EQ(rig.driver.progop(rig.images()), kDone) << std::hex << rig.driver.resultadr;
    EXPECT_EQ(rig.driver.verifyop(rig.images()), kDone);
    EXPECT_EQ(rig.driver.blankop(rig.images()), kFailed);

    std::vector<std::uint8_t> into(rig.image.size(), 0);
    Images read = rig.images();
    read.image = into;
    ASSERT_EQ(rig.driver.readop(read, 1), kDone);
    Images back = rig.images();
    back.image = into;
    for (std::uint32_t a = 0; a < rig.row.size; ++a)
      ASSERT_EQ(rig.driver.image_word(back, a), rig.expected(a)) << std::hex << a;

    // A byte the part does not hold differs: verify finds its address.
    std::uint32_t cell = 0;
    while (rig.masks.mask(cell) & 1) ++cell;
    rig.image[cell] ^= 0x01;
    EXPECT_EQ(rig.driver.verifyop(rig.images()), kFailed);
    EXPECT_EQ(rig.driver.resultadr, cell);
  }
}

// The part reads its unstored bits at random; an image whose unstored bits are 0 verifies
// on a blank part, and so does a programmed one after its unstored bits were flipped.
TEST(Xc7200Driver, MaskedBitsNeverFailVerifyOrBlankCheck) {
  for (const GroupCase& g : {kGroups[1], kGroups[4]}) {
    Rig rig(g.program, g.type, g.kind);
    SCOPED_TRACE(rig.row.name);
    auto flip_unstored = [&] {
      for (std::uint32_t a = 0; a < rig.row.size; ++a) {
        rig.image[a] ^= std::uint8_t(rig.masks.mask(a));
        if (word_part(rig.row.group)) rig.image[a + kHighPlane] ^= std::uint8_t(rig.masks.mask(a) >> 8);
      }
    };
    flip_unstored();
    EXPECT_EQ(rig.driver.verifyop(rig.images()), kDone);
    EXPECT_EQ(rig.driver.blankop(rig.images()), kDone);
    rig.random_image(3);
    ASSERT_EQ(rig.driver.progop(rig.images()), kDone);
    flip_unstored();
    EXPECT_EQ(rig.driver.verifyop(rig.images()), kDone);
  }
}

TEST(Xc7200Driver, AnErasedImageProgramsNothingAndVerifiesAtOnce) {
  for (const GroupCase& g : kGroups) {
    Rig rig(g.program, g.type, g.kind);
    SCOPED_TRACE(rig.row.name);
    EXPECT_EQ(rig.driver.progop(rig.images()), kDone);
    EXPECT_EQ(rig.chip->program_pulses(), 0);
  }
}

// Each attempt's first programmed byte ramps Vop from 4.9 V, every later one from 11.9 V.
TEST(Xc7200Driver, Xc7272FirstByteOfEveryAttemptGetsTheLongRamp) {
  Rig rig(Program::Xc7200, 3, Xc7200Kind::Xc7272, {});
  std::uint32_t a = 0;
  while (rig.masks.mask(a) != 0 || rig.masks.mask(a + 1) != 0) ++a;
  rig.image[a] = 0x00;
  rig.image[a + 1] = 0x00;
  rig.driver.progop(rig.images());
  const std::vector<std::uint8_t> v = rig.vop_values();
  const std::uint8_t offset = 6;  // the program's Vop DAC offset
  int long_ramps = 0, short_ramps = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (v[i] != 51 + offset || v[i - 1] != 49 + offset) continue;
    // a ramp in steps of 2 from 4.9 V: count how far it goes
    std::size_t j = i;
    while (j + 1 < v.size() && v[j + 1] == v[j] + 2) ++j;
    if (v[j] == 139 + offset) ++long_ramps;
  }
  for (std::size_t i = 1; i < v.size(); ++i)
    if (v[i - 1] == 119 + offset && v[i] == 121 + offset && (i < 2 || v[i - 2] != 117 + offset)) ++short_ramps;
  EXPECT_EQ(long_ramps, 1) << "one attempt: one long ramp";
  EXPECT_EQ(short_ramps, 1) << "the second byte starts at 11.9 V";
}

TEST(Xc7200Driver, Xc73108WordOfOnesInBothPlanesIsNotProgrammed) {
  Rig rig(Program::Xc73108, 0, Xc7200Kind::Xc73108);
  std::uint32_t a = 0;
  while ((rig.masks.mask(a) & 0x0F00) != 0 || (rig.masks.mask(a) & 0xFF) == 0xFF) ++a;
  rig.image[a] = 0xFF;
  rig.image[a + kHighPlane] = 0x0F;  // high nibble 0, bits 8-11 all 1
  rig.image[a + 1] = 0x00;
  rig.image[a + 1 + kHighPlane] = 0xF0;
  EXPECT_EQ(rig.driver.progop(rig.images()), kDone);
  EXPECT_EQ(rig.chip->pulses_at().count(a), 0u);
  EXPECT_EQ(rig.chip->pulses_at().count(a + 1), 1u);
  EXPECT_EQ(rig.chip->word(a + 1) & ~rig.masks.mask(a + 1) & 0x0FFF, 0);
}

TEST(Xc7200Driver, WrongPartSecuredPartAndSlowCell) {
  {  // an XC7236 in a socket set for XC7236A answers the first three bytes alike
    Rig rig(Program::Xc7200, 1, Xc7200Kind::Xc7236);
    rig.random_image(1);
    EXPECT_EQ(rig.driver.id_check(), kWrongPart);
    EXPECT_EQ(rig.driver.progop(rig.images()), kWrongPart);
    EXPECT_EQ(rig.driver.verifyop(rig.images()), kWrongPart);
    EXPECT_EQ(rig.driver.blankop(rig.images()), kWrongPart);
    EXPECT_EQ(rig.driver.securityop(), kWrongPart);
    EXPECT_EQ(rig.chip->program_pulses(), 0);
  }
  {
    Rig rig(Program::Xc7200, 8, Xc7200Kind::Xc7336, "blank+secured");
    rig.random_image(2);
    EXPECT_EQ(rig.driver.progop(rig.images()), kSecured);
    EXPECT_EQ(rig.chip->program_pulses(), 0);
  }
  // Bit 3 of 0x018 is a cell in the sequence the rig supplies.
  {
    Rig rig(Program::Xc7200, 8, Xc7200Kind::Xc7336, "blank+slow=0x018.3+pulses=3");
    ASSERT_EQ(rig.masks.mask(0x018) & 0x08, 0) << "the slow cell is stored";
    rig.image[0x018] = 0x00;
    EXPECT_EQ(rig.driver.progop(rig.images()), kDone);
    EXPECT_EQ(rig.chip->pulses_at().at(0x018), 3) << "three attempts";
  }
  {
    Rig rig(Program::Xc7200, 8, Xc7200Kind::Xc7336, "blank+stuck=0x018.3");
    rig.image[0x018] = 0x00;
    EXPECT_EQ(rig.driver.progop(rig.images()), kFailed);
    EXPECT_EQ(rig.driver.resultadr, 0x018u);
    EXPECT_EQ(rig.chip->pulses_at().at(0x018), 4) << "four attempts";
  }
}

TEST(Xc7200Driver, SecurityProgrammingReportsWhatItCanCheck) {
  struct Case {
    GroupCase g;
    int result;
  };
  for (const Case& c : {Case{kGroups[0], kDone}, Case{kGroups[1], kNotChecked}, Case{kGroups[2], kNotChecked},
                        Case{kGroups[4], kNotChecked}}) {
    Rig rig(c.g.program, c.g.type, c.g.kind);
    SCOPED_TRACE(rig.row.name);
    EXPECT_EQ(rig.driver.secure_check(), kDone);
    EXPECT_EQ(rig.driver.securityop(), c.result);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.driver.secure_check(), kSecured);
    EXPECT_EQ(rig.driver.progop(rig.images()), kSecured);
  }
}

// The module refuses every walk of a type without its class sequence before any
// transfer, naming the table; the ID and security steps run.
TEST(Xc7200Module, MissingClassTableIsRefusedByName) {
  device_rig::Rig rig("xc7200-epld", {.model = sim::chips::blank_xc7200(Xc7200Kind::Xc7336),
                                      .port_profile = xc7200::port_profile(),
                                      .buffer_size = kHighPlane});
  sim::SimulatedProgrammer& programmer = rig.programmer;
  console::Buffer& image = rig.buffer;
  console::Buffer work{std::vector<std::uint8_t>(kHighPlane, 0xFF), {0x3000, 0}};
  device::Selection selection;
  selection.typno = 8;
  ClassSequences none;
  Xc7200Module m({*rig.port, rig.console, image, &work, selection, Program::Xc7200, none});
  EXPECT_EQ(m.missing_table(), "class table XC7336 not given");
  const std::uint64_t before = programmer.transfers();
  for (device::Op op : {device::Op::Program, device::Op::Read, device::Op::Verify, device::Op::Blank,
                        device::Op::FixedFuses})
    EXPECT_EQ(m.operate(op, {}), kNoClassTable);
  EXPECT_EQ(programmer.transfers(), before);
  EXPECT_EQ(image.ReadBuffer(0), 0xFF);
  EXPECT_EQ(m.operate(device::Op::Security, {}), kNotChecked);
  m.report_result(20, 41, kNoClassTable);
}

}  // namespace
