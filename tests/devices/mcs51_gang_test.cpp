// The MCS-51 gang module on four simulated MCS-51 parts: program, verify, read and blank
// check per socket, the 21-V passes, the 32-KB address pins, the encryption table, lock
// bits, the Atmel erase at 5 V, the Dallas option register and the signatures.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "device_rig.hpp"
#include "mcs51/gang.hpp"
#include "mcs51/port_profile.hpp"
#include "mcs51/types.hpp"
#include "mcs51_encryption/key_table.hpp"
#include "sim/chips/mcu/mcs51.hpp"

namespace {

using mcs51::kAtmel;
using mcs51::kDallas;
using mcs51::kIntel;
using mcs51::kPhilips;


using gang_rig::EscAfter;

struct Rig : device_rig::Rig {
  Rig(int maker, int type, const std::string& chip)
      : device_rig::Rig("87c51-mcu", {.part = chip}), t(*mcs51::select(maker, type)) {
    key.reset(t.row->encryption);
    std::mt19937 random(7);
    for (std::uint32_t a = 0; a < t.row->size; ++a) buffer.WriteToBuffer(std::uint8_t(random()), a);
    zone = {0, t.row->size - 1, 0, t.row->size};
  }
  const sim::chips::Mcs51Core& part(int s) const { return *gang_part->part(s); }
  void expect_idle() const { device_rig::expect_idle(programmer, 0xE5, 0xF5); }

  mcs51::Selected t;
  mcs51_encryption::KeyTable key{64};
  mcu_eprom::Zone zone;
  mcs51::Gang gang{*port, console};
  sim::chips::Mcs51Gang* gang_part = part_as<sim::chips::Mcs51Gang>();
};

TEST(Mcs51Gang, ProgramVerifyReadAndBlankCheckOfFourSockets) {
  Rig r(kIntel, 7, "intel87c51fa");
  r.gang.blankop(r.t, r.zone);
  EXPECT_FALSE(r.gang.results().failed[0] || r.gang.results().failed[3]);
  ASSERT_EQ(r.gang.progop(r.t, r.zone, r.buffer, r.key), mcs51::Power::Done);
  for (int s = 0; s < 4; ++s) {
    EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << s;
    int wrong = 0;
    for (std::uint32_t a = 0; a < r.t.row->size; ++a) wrong += r.part(s).code(a) != r.buffer.ReadBuffer(a);
    EXPECT_EQ(wrong, 0) << s;
    // The FX class's code pulse train: five pulses of 100 us a byte.
    EXPECT_EQ(r.part(s).code_pulses_at(0x1234), 5);
  }
  r.gang.verifyop(r.t, r.zone, r.buffer, r.key);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]);
  r.gang.blankop(r.t, r.zone);
  EXPECT_TRUE(r.gang.results().all_failed());
  console::Buffer copy{std::vector<std::uint8_t>(0x10000, 0x00), {0x2000, 0}};
  EXPECT_EQ(r.gang.readop(r.t, 2, r.zone, copy, r.key), 0);
  for (std::uint32_t a = 0; a < r.t.row->size; a += 97) EXPECT_EQ(copy.ReadBuffer(a), r.buffer.ReadBuffer(a));
  r.expect_idle();
}

// An empty socket reads FFh: it fails at the first image byte that is not FFh, the
// others program on; a cell that never programs fails its socket at its address.
TEST(Mcs51Gang, EmptySocketAndStuckCellFailTheirSocketOnly) {
  Rig r(kIntel, 7, "intel87c51fa:blank,-,blank+stuck=300.2,blank");
  for (std::uint32_t a = 0; a < 0x10; ++a) r.buffer.WriteToBuffer(0xFF, a);
  r.buffer.WriteToBuffer(0x00, 300);
  r.gang.progop(r.t, r.zone, r.buffer, r.key);
  const mcs51::SocketResults& res = r.gang.results();
  EXPECT_FALSE(res.failed[0]);
  EXPECT_TRUE(res.failed[1]);
  EXPECT_EQ(res.address[1], 0x10u);
  EXPECT_TRUE(res.failed[2]);
  EXPECT_EQ(res.address[2], 300u);
  EXPECT_FALSE(res.failed[3]);
  EXPECT_EQ(r.part(3).code(r.t.row->size - 1), r.buffer.ReadBuffer(r.t.row->size - 1));
}

// A 21-V part whose cells need n passes gets 4 x n over-program pulses after them; one
// that verifies after its first pulse still gets 4.
TEST(Mcs51Gang, TwentyOneVoltPassesThenFourTimesAsManyOverProgramPulses) {
  for (const auto& [chip, passes] : {std::pair{"intel8751h:blank+passes=3,blank+passes=3,blank+passes=3,blank+passes=3", 3},
                                     std::pair{"intel8751h", 1}}) {
    Rig r(kIntel, 0, chip);
    r.zone = {0, 0x3F, 0, r.t.row->size};
    r.buffer.WriteToBuffer(0x00, 5);
    r.gang.progop(r.t, r.zone, r.buffer, r.key);
    for (int s = 0; s < 4; ++s) {
      EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << chip;
      EXPECT_EQ(r.part(s).code_pulses_at(5), passes + 4 * passes) << chip << " socket " << s;
      EXPECT_EQ(r.part(s).code(5), 0x00);
    }
  }
}

// The 32-KB class drives A14 on pin 14: the upper half lands where it belongs.
TEST(Mcs51Gang, ThirtyTwoKilobyteClassDrivesPinsFourteenAndFifteen) {
  Rig r(kIntel, 9, "intel87c51fc");
  r.zone = {0x4000, 0x40FF, 0x4000, r.t.row->size};
  r.gang.progop(r.t, r.zone, r.buffer, r.key);
  EXPECT_FALSE(r.gang.results().failed[0]);
  EXPECT_EQ(r.part(0).code(0x4010), r.buffer.ReadBuffer(0x4010));
  EXPECT_EQ(r.part(0).code(0x0010), 0xFF);

}

// A 64-byte key: programmed into all four, the code reads back through it, blank check
// sees the raw bytes; then all lock bits, which a Philips part shows in its status.
TEST(Mcs51Gang, KeyTableProgramDecodeAndPhilipsLockStatus) {
  Rig r(kPhilips, 2, "philips87c528");
  r.zone = {0, 0x7F, 0, r.t.row->size};
  for (int i = 0; i < 64; ++i) r.key.set(i, std::uint8_t(i == 0 ? 0xFF : 0x5A ^ i));
  r.gang.encryptop(r.t, r.key);
  EXPECT_EQ(r.part(1).key(3), 0x5A ^ 3);
  r.gang.progop(r.t, r.zone, r.buffer, r.key);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << s;
  r.gang.verifyop(r.t, r.zone, r.buffer, r.key);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]) << s;
  console::Buffer copy{std::vector<std::uint8_t>(0x10000, 0x00), {0x2000, 0}};
  EXPECT_EQ(r.gang.readop(r.t, 3, r.zone, copy, r.key), 0);
  for (std::uint32_t a = 0; a < 0x80; ++a) ASSERT_EQ(copy.ReadBuffer(a), r.buffer.ReadBuffer(a)) << a;
  EXPECT_EQ(r.gang.lockread(r.t)[0], 0xC8);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(r.gang.lockbit(r.t, n), mcs51::Power::Done);
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(r.part(s).lock_bit(1) && r.part(s).lock_bit(2) && r.part(s).lock_bit(3)) << s;
    EXPECT_EQ(r.gang.lockread(r.t)[std::size_t(s)], 0x00);
  }
}

// An Atmel part that answers 05h at 32h is erased and locked at 5.0 V; a gang whose
// parts answer different voltages is refused before any Vpp is applied.
TEST(Mcs51Gang, AtmelFiveVoltPartsAtFiveVoltAndMixedGangRefused) {
  Rig r(kAtmel, 0, "atmelat89clv51:blank+5v,blank+5v,-,blank+5v");
  r.zone = {0, 0x3F, 0, r.t.row->size};
  EXPECT_EQ(r.gang.progop(r.t, r.zone, r.buffer, r.key), mcs51::Power::Done);
  EXPECT_FALSE(r.gang.results().failed[0]);
  EXPECT_EQ(r.gang.eraseop(), mcs51::Power::Done);
  EXPECT_TRUE(r.part(0).erased());
  EXPECT_EQ(r.part(0).code(3), 0xFF);
  EXPECT_NEAR(r.part(0).pulses(sim::chips::Mcs51Target::Erase).last_vpp_mv, 5000, 100);
  EXPECT_EQ(r.gang.lockbit(r.t, 1), mcs51::Power::Done);
  EXPECT_TRUE(r.part(3).lock_bit(1));
  EXPECT_NEAR(r.part(3).pulses(sim::chips::Mcs51Target::Lock1).last_vpp_mv, 5000, 100);

  Rig mixed(kAtmel, 0, "atmelat89clv51:blank+5v,blank");
  EXPECT_EQ(mixed.gang.progop(mixed.t, mixed.zone, mixed.buffer, mixed.key), mcs51::Power::MixedVoltage);
  EXPECT_EQ(mixed.gang.eraseop(), mcs51::Power::MixedVoltage);
  EXPECT_EQ(mixed.gang.lockbit(mixed.t, 3), mcs51::Power::MixedVoltage);
  for (int s = 0; s < 2; ++s) {
    EXPECT_EQ(mixed.part(s).pulses(sim::chips::Mcs51Target::Code).counted, 0);
    EXPECT_EQ(mixed.part(s).code(0), 0xFF);
  }
  mixed.expect_idle();

  Rig twelve(kAtmel, 1, "atmelat89clv52");
  EXPECT_EQ(twelve.gang.eraseop(), mcs51::Power::Done);
  EXPECT_NEAR(twelve.part(2).pulses(sim::chips::Mcs51Target::Erase).last_vpp_mv, 12100, 100);
}

TEST(Mcs51Gang, DallasOptionRegisterReadsBackWhatWasProgrammed) {
  Rig r(kDallas, 0, "dallasds87c520");
  EXPECT_EQ(r.gang.option_read(), 0xFF);
  r.gang.option_prog(0xA5);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(r.gang.results().failed[std::size_t(s)]);
  EXPECT_EQ(r.gang.option_read(), 0xA5);
  EXPECT_EQ(r.part(2).option(), 0xA5);
}

TEST(Mcs51Gang, SignaturesThreeForIntelTwoForPhilips) {
  Rig intel(kIntel, 7, "intel87c51fa:blank,blank+id=33");
  const mcs51::Signatures si = intel.gang.sigread(intel.t);
  ASSERT_EQ(si.addresses, (std::vector<std::uint16_t>{0x30, 0x31, 0x60}));
  EXPECT_EQ(si.bytes[0][0], 0x89);
  EXPECT_EQ(si.bytes[1][1], 0x33);
  EXPECT_EQ(si.bytes[1][2], 0xFF) << "an empty socket";
  Rig philips(kPhilips, 0, "philips87c51");
  EXPECT_EQ(philips.gang.sigread(philips.t).addresses.size(), 2u);
}

// ESC during the verify of socket 3 fails sockets 3 and 4; sockets 1 and 2 keep their
// good result.
TEST(Mcs51Gang, EscInVerifyLeavesVerifiedSocketsGood) {
  Rig r(kIntel, 7, "intel87c51fa");
  r.gang.progop(r.t, r.zone, r.buffer, r.key);
  // 32 polls a socket: ESC is there at socket 3's first poll.
  EscAfter esc{2 * int(r.t.row->size / 256)};
  r.port->checks.set_keys(&esc);
  r.gang.verifyop(r.t, r.zone, r.buffer, r.key);
  const mcs51::SocketResults& res = r.gang.results();
  EXPECT_FALSE(res.failed[0]);
  EXPECT_FALSE(res.failed[1]);
  EXPECT_TRUE(res.failed[2]);
  EXPECT_TRUE(res.failed[3]);
  r.expect_idle();
}

TEST(KeyTable, EditLineMirrorsLoadAndSave) {
  mcs51_encryption::KeyTable t(64);
  t.reset(32);
  t.edit_line("G5", 0);
  EXPECT_EQ(t.at(0), 0xF5) << "G leaves the high nibble";
  t.edit_line("1", 0);
  EXPECT_EQ(t.at(0), 0x15) << "an odd last character sets the high nibble only";
  t.edit_line("a0b1", 0);
  EXPECT_EQ(t.at(1), 0xB1);
  EXPECT_EQ(t.at(33), 0xB1) << "a 32-byte key is held twice";
  EXPECT_EQ(t.decode(std::uint8_t(~(0x3C ^ 0xB1)), 33), 0x3C);
  t.edit_line(std::string(80, '0'), 0);
  EXPECT_EQ(t.at(31), 0x00);
  EXPECT_EQ(t.at(32), 0x00);

  const auto dir = std::filesystem::temp_directory_path() / ("key_table_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(mcs51_encryption::save_key_file(dir / "k.bin", t));
  EXPECT_EQ(std::filesystem::file_size(dir / "k.bin"), 32u);
  {
    std::ofstream(dir / "short.bin", std::ios::binary) << "ABC";
  }
  mcs51_encryption::KeyTable u(64);
  u.reset(64);
  const mcs51_encryption::LoadResult loaded = mcs51_encryption::load_key_file(dir / "short.bin", u);
  EXPECT_TRUE(loaded.opened);
  EXPECT_EQ(loaded.count, 3);
  EXPECT_EQ(u.at(2), 'C');
  EXPECT_EQ(u.at(3), 0xFF);
  EXPECT_FALSE(mcs51_encryption::load_key_file(dir / "none.bin", u).opened);
  std::filesystem::remove_all(dir);
}

}  // namespace
