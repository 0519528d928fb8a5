// The flash command-set engine on the simulated flash parts: both command sets and
// wirings, the walk halves, erase, sector protection, the global lock, lock bits, the
// ID and jumper checks, the two-die split, and the type tables.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "flash/engine.hpp"
#include "flash/port_profile.hpp"
#include "memory_screen_family/console_screen.hpp"
#include "sim/chips/memory/flash.hpp"

namespace {

// Maker and type indexes of the types the tests use.
struct Pick {
  int maker, type;
};
constexpr Pick kTb400B{0, 2}, kTb008Sa{0, 4}, kPa008Sc{0, 28}, kDd032Sa{0, 15}, kAm400B{1, 5}, kAm016{1, 7},
    kLh004Sut{4, 0}, kE004B{0, 8};

struct Rig : device_rig::Rig {
  Rig(const std::string& chip, Pick pick, std::uint32_t buffer_bytes = 0x80000)
      : device_rig::Rig("flash-28f400", {.part = chip, .buffer_size = buffer_bytes}) {
    select(pick);
    std::mt19937 random(7);
    for (std::uint32_t a = 0; a < buffer_bytes; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
  }
  void select(Pick pick) {
    std::string why;
    auto s = flash::flash_type_setup(pick.maker, pick.type, nullptr, why);
    ASSERT_TRUE(s) << why;
    state = *s;
    zone = {0, state.type.size - 1, 0, state.type.size - 1};
  }
  void expect_idle() const {
    for (int code = 0xE5; code <= 0xF4; ++code) EXPECT_EQ(programmer.latch(std::uint8_t(code)), 0x00) << code;
  }
  // The byte at a device byte address, as the part holds it.
  std::uint8_t device_byte(std::uint32_t a) const {
    if (flash->type().width == 16) return std::uint8_t(flash->cell(a / 2) >> (a % 2 * 8));
    return std::uint8_t(flash->cell(a));
  }
  void zone_to(std::uint32_t first, std::uint32_t last) { zone = {first, last, first, state.type.size - 1}; }

  flash::FlashState state;
  flash::FlashZone zone;
  flash::FlashEngine engine{*port, memory_screen::characters(console), buffer, [this] { return zone; }, [this] { return &state; }};
  sim::chips::FlashChip* flash = part_as<sim::chips::FlashChip>();
};

TEST(FlashTables, EveryRowHasItsBlockTableAndVppLevel) {
  int types = 0;
  for (int m = 0; m < int(flash::makers().size()); ++m)
    for (int t = 0; t < int(flash::makers()[std::size_t(m)].types.size()); ++t) {
      std::string why;
      const auto s = flash::flash_type_setup(m, t, nullptr, why);
      ASSERT_TRUE(s) << why;
      ++types;
      const bool word = s->type.width == 2;
      EXPECT_EQ(s->blocks->unit == flash::BlockUnit::Word, word) << s->type.name;
    }
  EXPECT_EQ(types, 104);
  std::string why;
  EXPECT_FALSE(flash::flash_type_setup(0, 32, nullptr, why)) << "past INTEL's list";
  EXPECT_FALSE(flash::flash_type_setup(9, 0, nullptr, why));
  EXPECT_FALSE(flash::vpp_entry(5));
}

TEST(FlashTables, BlockRowsAndSetupFields) {
  std::string why;
  const auto am = flash::flash_type_setup(1, 5, nullptr, why);  // Am29F400B/AB*, table 21
  ASSERT_TRUE(am);
  const auto& r = am->blocks->rows;
  EXPECT_EQ(r[1].start, 0x2000u);
  EXPECT_EQ(r[1].second, 0x3000u);
  EXPECT_EQ(r[6].start, 0x20000u);
  EXPECT_EQ(am->protect_mode, 0);
  EXPECT_TRUE(am->wiring_pending) << "the wiring is found at the first operation, not at selection";
  const auto tb = flash::flash_type_setup(0, 2, nullptr, why);  // table 3
  ASSERT_TRUE(tb);
  EXPECT_TRUE(tb->has_boot);
  EXPECT_EQ(tb->boot_end, 0x1FFFu);
  EXPECT_EQ(tb->blocks->rows[4].start, 0x10000u) << "the row whose range is not its label's";
  EXPECT_EQ(tb->blocks->rows[4].end, 0x1FFFFu);
  EXPECT_FALSE(tb->low_boot_reset);
  EXPECT_TRUE(flash::flash_type_setup(0, 20, nullptr, why)->low_boot_reset);
  EXPECT_FALSE(flash::flash_type_setup(1, 20, nullptr, why)->low_boot_reset) << "Am29LV002B at the same index";
  EXPECT_FALSE(flash::flash_type_setup(2, 20, nullptr, why)->low_boot_reset) << "MBM29F200BA* at the same index";
  EXPECT_EQ(flash::flash_type_setup(0, 28, nullptr, why)->lockbit_mode, 1);
  EXPECT_EQ(flash::flash_type_setup(4, 0, nullptr, why)->protect_mode, 2);
  EXPECT_TRUE(flash::flash_type_setup(1, 11, nullptr, why)->many_blocks);
  EXPECT_EQ(flash::flash_type_setup(0, 15, nullptr, why)->split_address, 0x1FFFFFu);
}

TEST(FlashTables, LabelsFollowTheMarks) {
  std::string why;
  auto s = *flash::flash_type_setup(0, 2, nullptr, why);
  s.erase_marks[1] = 0;
  flash::derive_whole_mark(s.erase_marks, s.block_count());
  flash::write_labels(s, flash::LabelForm::Erase);
  EXPECT_EQ(s.labels[0], "BOOT (00000-03FFF)  erase  ");
  EXPECT_EQ(s.labels[1], "PARA (04000-05FFF)         ");
  EXPECT_EQ(s.erase_marks[7], 0) << "the whole-device row follows the others";
  flash::write_labels(s, flash::LabelForm::Protect);
  EXPECT_EQ(s.labels[0], "BOOT (00000-03FFF)  protect");
}

// A JEDEC word part on the second wiring: the first operation finds the wiring, then
// program, verify, read and blank check of a stretch at each end of the part.
TEST(FlashEngine, JedecWordPartOnTheSecondWiringRoundTrip) {
  Rig r("am29f400b+wiring=2", kAm400B);
  EXPECT_EQ(r.state.bus_wiring, 1);
  ASSERT_EQ(r.engine.checks(true), 0);
  EXPECT_EQ(r.state.bus_wiring, 2);
  EXPECT_EQ(r.engine.id_maker(), 0x01);
  EXPECT_EQ(r.engine.id_device(), 0x22AB);
  for (auto [first, last] : {std::pair{0u, 0x7FFu}, std::pair{0x7F800u, 0x7FFFFu}}) {
    r.zone_to(first, last);
    ASSERT_EQ(r.engine.blankop(), 0);
    ASSERT_EQ(r.engine.progop('Y'), 0);
    EXPECT_EQ(r.engine.fail_address(), last) << "the last byte written";
    for (std::uint32_t a = first; a <= last; ++a) ASSERT_EQ(r.device_byte(a), r.buffer.ReadBuffer(a)) << a;
    EXPECT_EQ(r.engine.verifyop('Y'), 0);
    EXPECT_EQ(r.engine.blankop(), 1);
    EXPECT_EQ(r.engine.fail_address(), first);
  }
  for (std::uint32_t a = 0; a < 0x800; ++a) r.buffer.WriteToBuffer(0, a);
  r.zone_to(0, 0x7FF);
  EXPECT_EQ(r.engine.readop('Y'), 0);
  EXPECT_EQ(r.engine.verifyop('Y'), 0);
  r.expect_idle();
}

// Status-register word part with a BOOT block: it programs only while RP# is at VHH,
// which the engine raises for it; the erase of every block leaves the part blank.
TEST(FlashEngine, StatusRegisterBootBlockProgramsAndEveryBlockErases) {
  Rig r("i28f400b", kTb400B);
  r.zone_to(0x3F00, 0x40FF);  // the end of the BOOT block and the first parameter block
  ASSERT_EQ(r.engine.progop('Y'), 0);
  for (std::uint32_t a = 0x3F00; a <= 0x40FF; ++a) ASSERT_EQ(r.device_byte(a), r.buffer.ReadBuffer(a)) << a;
  EXPECT_EQ(r.engine.verifyop('Y'), 0);
  r.zone_to(0, 0x7FFFF);
  ASSERT_EQ(r.engine.eraseop(true), 0);
  EXPECT_EQ(r.flash->erases(), 7);
  EXPECT_EQ(r.engine.blankop(), 0);
  r.expect_idle();
}

TEST(FlashEngine, MissingVppFailsAtTheFirstWordsOddAddress) {
  Rig r("i28f400b+novpp", kTb400B);
  r.zone_to(0, 0xFF);
  EXPECT_EQ(r.engine.progop('Y'), 1);
  EXPECT_EQ(r.engine.fail_address(), 1u);
  EXPECT_EQ(r.flash->cell(0), 0xFFFF);
  r.expect_idle();
}

// The halves of the walk: even and odd buffer bytes (byte part) or words (word part).
TEST(FlashEngine, EvenAndOddHalves) {
  {
    Rig r("i28f008sa", kTb008Sa);
    r.zone_to(0, 0x1FF);
    ASSERT_EQ(r.engine.progop('O'), 0);
    EXPECT_EQ(r.engine.fail_address(), 0xFFu);
    for (std::uint32_t a = 0; a < 0x100; ++a) ASSERT_EQ(r.device_byte(a), r.buffer.ReadBuffer(2 * a + 1)) << a;
    EXPECT_EQ(r.device_byte(0x100), 0xFF);
    EXPECT_EQ(r.engine.verifyop('O'), 0);
    EXPECT_EQ(r.engine.verifyop('E'), 1);
  }
  {
    Rig r("am29f400b", kAm400B);
    r.zone_to(0, 0x3FF);
    ASSERT_EQ(r.engine.progop('O'), 0);
    for (std::uint32_t w = 0; w < 0x100; ++w)
      ASSERT_EQ(r.flash->cell(w), r.buffer.ReadBuffer(4 * w + 2) | r.buffer.ReadBuffer(4 * w + 3) << 8) << w;
    EXPECT_EQ(r.engine.verifyop('O'), 0);
    r.buffer.WriteToBuffer(std::uint8_t(~r.buffer.ReadBuffer(0x16)), 0x16);  // word 5 of the odd half
    EXPECT_EQ(r.engine.verifyop('O'), 1);
    EXPECT_EQ(r.engine.fail_address(), 10u) << "verify reports the word's even address";
  }
}

TEST(FlashEngine, StuckCellFailsAtTheWordsOddAddress) {
  for (const char* chip : {"am29f400b+stuck=0x10.3", "i28f400b+stuck=0x10.3"}) {
    Rig r(chip, std::string(chip).starts_with("am") ? kAm400B : kTb400B);
    r.zone_to(0, 0xFF);
    r.buffer.WriteToBuffer(0x00, 0x20);
    EXPECT_EQ(r.engine.progop('Y'), 1) << chip;
    EXPECT_EQ(r.engine.fail_address(), 0x21u) << chip;
    r.expect_idle();
  }
}

// Protection of the marked groups: every group protected, all unprotected, the marked
// ones protected again; a protected sector then refuses its erase.
TEST(FlashEngine, ProtectMarkedGroupsAndEraseErrorOnAProtectedSector) {
  Rig r("am29f400b", kAm400B);
  r.zone_to(0x8000, 0x80FF);  // sector SA3, row 2 of the table
  for (std::uint32_t a = 0x8000; a <= 0x80FF; ++a) r.buffer.WriteToBuffer(0x00, a);
  ASSERT_EQ(r.engine.progop('Y'), 0);
  r.state.protect_marks.fill(0);
  r.state.protect_marks[2] = 1;
  r.state.protect_marks[6] = 1;  // SA7 and SA8
  ASSERT_EQ(r.engine.protectop('P'), 0);
  for (int s = 0; s < r.flash->sectors(); ++s)
    EXPECT_EQ(r.flash->sector_protected(s), s == 3 || s == 7 || s == 8) << s;
  r.state.erase_marks.fill(0);
  r.state.erase_marks[2] = 1;
  EXPECT_EQ(r.engine.eraseop(false), 1);
  EXPECT_EQ(r.engine.fail_address(), 0x4000u) << "the sector address in words";
  EXPECT_EQ(r.device_byte(0x8000), 0x00);
  ASSERT_EQ(r.engine.protectop('R'), 0);
  for (int s = 0; s < r.flash->sectors(); ++s) EXPECT_FALSE(r.flash->sector_protected(s)) << s;
  EXPECT_EQ(r.engine.eraseop(false), 0);
  EXPECT_EQ(r.device_byte(0x8000), 0xFF);
  r.expect_idle();
}

TEST(FlashEngine, ByteAddressedPartUnprotectsWithTheCePulse) {
  Rig r("am29f016+protect=1+protect=5", kAm016, 0x200000);
  r.state.protect_marks.fill(0);
  ASSERT_EQ(r.engine.protectop('R'), 0);
  for (int s = 0; s < r.flash->sectors(); ++s) EXPECT_FALSE(r.flash->sector_protected(s)) << s;
  r.zone_to(0x1FFF00, 0x1FFFFF);
  ASSERT_EQ(r.engine.progop('Y'), 0);
  EXPECT_EQ(r.engine.verifyop('Y'), 0);
  r.expect_idle();
}

TEST(FlashEngine, IdCodeErrorForAWrongMakerLeavesTheFirstWiring) {
  Rig r("am29f400b+id=20", kAm400B);
  EXPECT_EQ(r.engine.checks(false), flash::kCheckFailed);
  EXPECT_EQ(r.state.bus_wiring, 1);
  EXPECT_EQ(r.engine.id_maker(), 0x20);
  r.state.check_id = false;
  EXPECT_EQ(r.engine.checks(false), 0) << "the check switched off";
  r.expect_idle();
}

TEST(FlashEngine, JumperErrorPowersTheSocketDown) {
  Rig r("e28f004b+nojumper", kE004B);
  EXPECT_EQ(r.engine.checks(true), flash::kCheckFailed);
  r.expect_idle();
  Rig fitted("e28f004b", kE004B);
  EXPECT_EQ(fitted.engine.checks(true), 0);
}

TEST(FlashEngine, SharpGlobalLockSetByTheMarksAndReleasedByEveryRun) {
  Rig r("lh28f004sut", kLh004Sut);
  ASSERT_EQ(r.engine.protectop('P'), 0);
  EXPECT_TRUE(r.flash->global_locked());
  r.zone_to(0, 0xFF);
  ASSERT_EQ(r.engine.progop('Y'), 0) << "the program run releases the lock first";
  EXPECT_FALSE(r.flash->global_locked());
  EXPECT_EQ(r.engine.verifyop('Y'), 0);
  r.state.protect_marks[3] = 0;
  flash::derive_whole_mark(r.state.protect_marks, r.state.block_count());
  ASSERT_EQ(r.engine.protectop('P'), 0);
  EXPECT_FALSE(r.flash->global_locked()) << "not every row marked: no lock";
  r.expect_idle();
}

TEST(FlashEngine, LockBitsOfTheMarkedBlocks) {
  Rig r("pa28f008sc", kPa008Sc);
  r.engine.readid();
  EXPECT_EQ(r.engine.id_maker(), 0x89);
  EXPECT_EQ(r.engine.id_device(), 0xA6);
  r.state.lock_marks.fill(0);
  r.state.lock_marks[0] = 1;
  r.state.lock_marks[2] = 1;
  ASSERT_EQ(r.engine.lock_clear('P'), 0);
  for (int b = 0; b < 16; ++b) EXPECT_EQ(r.flash->block_locked(b), b == 0 || b == 1 || b == 4 || b == 5) << b;
  r.zone_to(0x10000, 0x100FF);
  EXPECT_EQ(r.engine.progop('Y'), 1) << "block 1 is locked";
  r.zone_to(0x20000, 0x200FF);
  EXPECT_EQ(r.engine.progop('Y'), 0);
  ASSERT_EQ(r.engine.lock_clear('R'), 0);
  for (int b = 0; b < 16; ++b) EXPECT_FALSE(r.flash->block_locked(b)) << b;
  r.expect_idle();
}

// The cell at byte 1FFFFFh is the last of the first die; the next goes to the second.
TEST(FlashEngine, TwoDieSplit) {
  Rig r("dd28f032sa", kDd032Sa, 0x400000);
  r.zone_to(0x1FFFF0, 0x20000F);
  ASSERT_EQ(r.engine.progop('Y'), 0);
  for (std::uint32_t a = 0x1FFFF0; a <= 0x20000F; ++a) ASSERT_EQ(r.device_byte(a), r.buffer.ReadBuffer(a)) << a;
  EXPECT_EQ(r.flash->cell(0x7FFF8), 0xFFFF) << "nothing where the first die's counter wraps";
  EXPECT_EQ(r.engine.verifyop('Y'), 0);
  r.expect_idle();
}

TEST(FlashEngine, AStaleTypeIsRefusedBeforeAnyLevel) {
  Rig r("am29f400b", kAm400B);
  r.state.type_index = 40;
  EXPECT_EQ(r.engine.progop('Y'), device::kRefused);
  EXPECT_EQ(r.engine.eraseop(true), device::kRefused);
  EXPECT_EQ(r.engine.checks(true), device::kRefused);
  EXPECT_EQ(r.programmer.latch(0xE7), 0x00);
  EXPECT_EQ(r.programmer.latch(0xEE), 0x00);
}

TEST(FlashEngine, CompareListsBothBytesOfADifferingWord) {
  Rig r("am29f400b", kAm400B);
  r.zone_to(0, 0xF);
  ASSERT_EQ(r.engine.progop('Y'), 0);
  r.buffer.WriteToBuffer(std::uint8_t(r.buffer.ReadBuffer(5) ^ 1), 5);
  std::vector<flash::Difference> listed;
  EXPECT_EQ(r.engine.compareop('Y', [&](const flash::Difference& d) {
    listed.push_back(d);
    return true;
  }), 1);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].device_address, 4u);
  EXPECT_EQ(listed[1].device_address, 5u);
  EXPECT_EQ(listed[1].buffer_byte, r.buffer.ReadBuffer(5));
}

}  // namespace
