// The mcu-87c552 operations on the variant steps against the simulated parts of each
// class: round trips, the key table, lock bits in both forms, the raised read Vcc, the
// internal counter, the word part's address, a cell that never programs and ESC.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "device_rig.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "mcu552/device.hpp"
#include "mcu552/port_profile.hpp"
#include "mcu552/types.hpp"
#include "mcu_eprom/engine.hpp"
#include "sim/chips/mcu/mcu552.hpp"

namespace {

using namespace mcu552;

// The part's own name: the maker's and the type's letters and digits, in lower case.
std::string part_name(int maker, const Selected& t) {
  // The type's row supplies the rest of the name, so kPhilips with type 1 gives "philips87c552",
  // the name the stuck-cell test spells out by hand. Anything but letters and digits is dropped.
  // The cast to unsigned char is needed because isalnum and tolower are undefined for a negative
  // char.
  std::string name;
  for (const char c : std::string(makers()[std::size_t(maker)].name) + t.row->name)
    if (std::isalnum(static_cast<unsigned char>(c))) name += char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

struct Rig : device_rig::Rig {
  // The maker and type must be a pair that select accepts, because its result is dereferenced at
  // once. A chip string replaces the derived name when a test needs a part with a fault in it.
  Rig(int maker, int type, std::string chip = {})
      : device_rig::Rig("mcu-87c552", {.part = chip.empty() ? part_name(maker, *select(maker, type)) : chip,
                                       .buffer_size = 0x20000}),
        t(*select(maker, type)) {
    key.reset(t.row->encryption);
    const bool word = t.row->word_wide != 0;
    // The row's size counts the part's own units, which are words on a word-wide part, so the
    // bytes to fill are twice the size there. The zone below stays in units.
    const std::uint32_t bytes = t.row->size * (word ? 2 : 1);
    // The seed is fixed, so each run programs the same bytes and a failing address can be
    // reproduced.
    std::mt19937 random(11);
    for (std::uint32_t a = 0; a < bytes; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    // The second value is the last address, inclusive, and the fourth is the size: a part of 2000h
    // units gets {0, 1FFFh, 0, 2000h}.
    zone = {0, t.row->size - 1, 0, t.row->size};
  }
  sim::chips::Mcu552View view() const { return part->view(); }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  Selected t;
  mcs51_encryption::KeyTable key{kKeyHeld};
  mcu_eprom::Zone zone;
  Device device{*port, console};
  // The base class has built the programmer and the part before any member here is initialised, so
  // port and part_as can be used in the member initialisers.
  sim::chips::Mcu552Chip* part = part_as<sim::chips::Mcu552Chip>();
};

struct TypeCase {
  int maker, type;
};

class RoundTrip : public ::testing::TestWithParam<TypeCase> {};

TEST_P(RoundTrip, BlankProgramVerifyReadAndBlankAgain) {
  Rig r(GetParam().maker, GetParam().type);
  SCOPED_TRACE(r.t.row->name);
  EXPECT_EQ(r.device.blankop(r.t, r.zone, r.buffer), kOk);
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk) << std::hex << r.device.resultadr();
  r.expect_idle();
  // After a good run resultadr holds the last address of the zone, counted in words on a word-wide
  // part.
  EXPECT_EQ(r.device.resultadr(), r.t.row->size - 1);
  EXPECT_EQ(r.device.verifyop(r.t, r.zone, r.buffer, r.key), kOk) << std::hex << r.device.resultadr();
  // The target starts at 00h and not as a copy of the source, so a byte that readop fails to store
  // shows up as a difference unless the source byte is zero too.
  console::Buffer back{std::vector<std::uint8_t>(0x20000, 0x00), {0x2000, 0}};
  EXPECT_EQ(r.device.readop(r.t, r.zone, back, r.key), kOk);
  const std::uint32_t bytes = r.t.row->size * (r.t.row->word_wide ? 2 : 1);
  std::uint32_t differing = 0;
  // Differences are counted and checked once, so a broken read gives one failure with a total and
  // not one message per byte.
  for (std::uint32_t a = 0; a < bytes; ++a) differing += back.ReadBuffer(a) != r.buffer.ReadBuffer(a);
  EXPECT_EQ(differing, 0u);
  EXPECT_EQ(r.device.blankop(r.t, r.zone, r.buffer), kFailed);
  r.expect_idle();
}

// The order here sets the index in the test's name: index 8 is kDallas type 0 and index 10 is
// kSiemens type 0. SCOPED_TRACE adds the type's name to a failure.
INSTANTIATE_TEST_SUITE_P(EveryClass, RoundTrip,
                         ::testing::Values(TypeCase{kPhilips, 1}, TypeCase{kPhilips, 2}, TypeCase{kPhilips, 3},
                                           TypeCase{kPhilips, 4}, TypeCase{kPhilips, 7}, TypeCase{kPhilips, 9},
                                           TypeCase{kIntel, 1}, TypeCase{kIntel, 2}, TypeCase{kDallas, 0},
                                           TypeCase{kLg, 1}, TypeCase{kSiemens, 0}, TypeCase{kSiemens, 3},
                                           TypeCase{kSiemens, 4}));

TEST(Mcu552, KeyFileFillsTheWholeTableAndReadsDecode) {
  Rig r(kPhilips, 1);
  // The process id keeps test processes running at the same time from sharing one key file. The
  // inner block closes the stream, and so flushes it, before the file is loaded.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("mcu552-key-" + std::to_string(getpid()));
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 32; ++i) out.put(char(0x30 + i));
  }
  const auto loaded = mcs51_encryption::load_key_file(file, r.key);
  std::filesystem::remove(file);
  ASSERT_EQ(loaded.count, 32);
  // The 32 bytes of the file repeat through the held table: entry 31 is 4Fh and entry 32 would be
  // 30h again.
  for (int i = 0; i < kKeyHeld; ++i) EXPECT_EQ(r.key.at(i), 0x30 + i % 32) << i;
  // The key goes into the part before the code is programmed. From then on a read or verify needs
  // the same table to get the plain bytes back.
  r.device.encrypt(r.t, r.key);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(r.view().core->key(i), 0x30 + i) << i;
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk);
  console::Buffer back{std::vector<std::uint8_t>(0x20000, 0x00), {0x2000, 0}};
  EXPECT_EQ(r.device.readop(r.t, r.zone, back, r.key), kOk);
  // 97 leaves a remainder of 1 when divided by 32, so successive samples move through the key
  // positions one by one and a wrong key byte cannot hide between them.
  for (std::uint32_t a = 0; a < r.t.row->size; a += 97) EXPECT_EQ(back.ReadBuffer(a), r.buffer.ReadBuffer(a)) << a;
  // Without the key the raw bytes come back scrambled.
  mcs51_encryption::KeyTable blank{kKeyHeld};
  blank.reset(32);
  EXPECT_EQ(r.device.verifyop(r.t, r.zone, r.buffer, blank), kFailed);
}

TEST(Mcu552, SiemensLockBitsAreDataWrittenAtFFFF) {
  Rig r(kSiemens, 0);
  for (int n = 1; n <= 3; ++n) {
    r.device.lockbit(r.t, n);
    EXPECT_TRUE(r.view().locks[std::size_t(n - 1)]) << n;
    EXPECT_EQ(r.view().last_address, 0xFFFFu);
  }
  r.expect_idle();
  // A locked part reads FFh.
  EXPECT_EQ(r.device.verifyop(r.t, r.zone, r.buffer, r.key), kFailed);
}

TEST(Mcu552, LockBitsOfTheMcs51FormAndTheirRead) {
  Rig r(kPhilips, 9);  // 87CE560: three lock bits
  EXPECT_EQ(r.device.lockread(r.t), 0);
  r.device.lockbit(r.t, 3);  // its mode holds P2.7, the output enable, low
  // Bit 3 is written first and alone, which shows that lockbit addresses the bits separately. With
  // bits 3 and 1 set lockread gives 1, and with bit 2 added it gives 3, so bit 3 adds nothing to
  // the value.
  EXPECT_TRUE(r.view().core->lock_bit(3));
  EXPECT_FALSE(r.view().core->lock_bit(1));
  r.device.lockbit(r.t, 1);
  EXPECT_EQ(r.device.lockread(r.t), 1);
  r.device.lockbit(r.t, 2);
  EXPECT_EQ(r.device.lockread(r.t), 3);
  r.expect_idle();
}

TEST(Mcu552, The87CE560IsReadAtARaisedVcc) {
  Rig r(kPhilips, 9);
  r.zone = {0, 0xFF, 0, r.t.row->size};
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk);
  const int programmed = r.view().program_vcc_mv;
  EXPECT_EQ(r.device.verifyop(r.t, r.zone, r.buffer, r.key), kOk);
  const int read = r.view().read_vcc_mv;
  // The raise is 20 Vcc codes, turned into millivolts through the programmer's own step.
  // Multiplying before dividing keeps the integer result exact when one code is less than a full
  // step.
  EXPECT_EQ(read - programmed, 20 * r.programmer.config().vcc.mv_per_step / r.programmer.config().vcc.codes_per_step);
}

TEST(Mcu552, CounterPartTakes25PulsesPerByteAt12_7VAndShowsTwoSignatureLines) {
  Rig r(kLg, 1);
  r.zone = {0x10, 0x2F, 0x10, r.t.row->size};
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk);
  EXPECT_EQ(r.view().core->code_pulses_at(0x10), 25);
  EXPECT_EQ(r.view().core->code_pulses_at(0x2F), 25);
  // 30h is the first address after the zone, so a walk that runs one byte too far would leave
  // pulses here.
  EXPECT_EQ(r.view().core->code_pulses_at(0x30), 0);
  EXPECT_EQ(r.view().core->code(0x10), r.buffer.ReadBuffer(0x10));
  EXPECT_NEAR(r.view().last_vpp_mv, 12700, 150);
  const auto lines = r.device.sigread(r.t);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].address, 0);
  EXPECT_EQ(lines[1].address, 1);
  EXPECT_EQ(lines[0].value, r.part->part().core.signature[0]);
  EXPECT_EQ(lines[1].value, r.part->part().core.signature[1]);
}

TEST(Mcu552, WordPartTakesTheByteAddressOfEachWord) {
  Rig r(kSiemens, 4);
  r.zone = {0x100, 0x10F, 0x100, r.t.row->size};
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk);
  // The zone and the cells count words, and word 100h has the byte address 200h. A word address
  // sent unscaled would land in cell 80h, and one doubled twice in cell 200h, so both of those
  // must still be FFFFh.
  EXPECT_EQ(r.view().cells->read(0x100), unit_of(r.buffer, true, 0x100));
  EXPECT_EQ(r.view().cells->read(0x80), 0xFFFF);
  EXPECT_EQ(r.view().cells->read(0x200), 0xFFFF);
}

TEST(Mcu552, ACellThatNeverProgramsStopsAtItsAddress) {
  Rig r(kPhilips, 1, "philips87c552:blank+stuck=0x123.3");
  // The stuck bit matters only if the data wants it programmed, so the random byte is replaced by
  // 00h, which needs all eight bits at 0.
  r.buffer.WriteToBuffer(0x00, 0x123);
  EXPECT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kFailed);
  EXPECT_EQ(r.device.resultadr(), 0x123u);
  r.expect_idle();
}

TEST(Mcu552, FlashPartEraseSecurityByteAndTheDallasOptionRegister) {
  Rig r(kPhilips, 3);  // 89CE558
  r.zone = {0, 0x3F, 0, r.t.row->size};
  ASSERT_EQ(r.device.progop(r.t, r.zone, r.buffer, r.key), kOk);
  r.device.security(r.t);
  // 7FFFh lies far outside the programmed zone 0 to 3Fh, so this value can come only from the
  // security call.
  EXPECT_EQ(r.view().core->code(0x7FFF), 0x50);
  r.device.erase(r.t);
  EXPECT_TRUE(r.view().core->erased());
  EXPECT_EQ(r.device.blankop(r.t, r.zone, r.buffer), kOk);

  Rig d(kDallas, 0);
  EXPECT_EQ(d.device.option_read(d.t), 0xFF);
  EXPECT_TRUE(d.device.option_prog(d.t, 0xA5));
  EXPECT_EQ(d.device.option_read(d.t), 0xA5);
}

}  // namespace
