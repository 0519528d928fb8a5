// The MAPL driver against its simulated parts: program, read, verify, blank check,
// erase and security close on both types, each fuse in its row load, the signature's
// refusals and their texts, variant B's 30 ms pulses, the Vcc ramp by programmer model
// and the failure positions of each region.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "device_rig.hpp"
#include "mapl/driver.hpp"
#include "mapl/port_profile.hpp"
#include "sim/chips/cpld-jedec/mapl.hpp"

namespace {

using mapl::kMapl128;
using mapl::kMapl144;

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& description)
      : device_rig::Rig("mapl-pld", {.part = description, .port_profile = mapl::port_profile()}), driver(*port, type) {
    driver.notice = [this](const char* text) { notices.push_back(text); };
  }

  mapl::MaplDriver driver;
  sim::chips::MaplChip* chip = part_as<sim::chips::MaplChip>();
  std::vector<std::string> notices;
};

std::vector<std::uint8_t> random_image(int type, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> image(mapl::kImageBytes, '0');
  const mapl::Regions r = mapl::regions(type);
  for (std::uint32_t f = 0; f < r.ues.end(); ++f) image[f] = random() & 1 ? '1' : '0';
  return image;
}

TEST(MaplLoads, EveryFuseIsCarriedByExactlyOneLoadBit) {
  for (int type : {kMapl128, kMapl144}) {
    SCOPED_TRACE(type);
    std::multiset<std::uint32_t> carried;
    for (const auto& [block, row] : mapl::row_order())
      for (const auto& f : mapl::row_load(type, block, row))
        if (f) carried.insert(*f);
    for (int n = 0; n < 6; ++n)
      for (const auto& f : mapl::arch_load(type, n))
        if (f) carried.insert(*f);
    const mapl::Regions r = mapl::regions(type);
    EXPECT_EQ(carried.size(), r.ues.end());
    for (std::uint32_t f = 0; f < r.ues.end(); ++f) ASSERT_EQ(carried.count(f), 1u) << "fuse " << f;
  }
  // Row 3 of block 5: array row 3 from column 111 down, column 3 of rows 0-15, the global fuse.
  const mapl::Load load = mapl::row_load(kMapl144, 5, 3);
  ASSERT_EQ(load.size(), 71u);
  EXPECT_EQ(load[0], 1792u * 5 + 112 * 3 + 111);
  EXPECT_EQ(load[53], 1792u * 5 + 112 * 3 + 58);
  EXPECT_EQ(load[54], 1792u * 5 + 3);
  EXPECT_EQ(load[70], 14336u + 58 + 3);
  EXPECT_EQ(mapl::arch_load(kMapl128, 4)[0], 14568u + 16 * 4 + 56);
  EXPECT_EQ(mapl::arch_load(kMapl144, 5)[23], 14568u + 24 * 5 + 9);
  EXPECT_EQ(mapl::fuse_count(kMapl128), 14833u);
  EXPECT_EQ(mapl::fuse_count(kMapl144), 14721u);
  EXPECT_EQ(mapl::regions(mapl::kMapl244).ues.start, 20692u);
}

TEST(MaplOperations, ProgramReadVerifyEraseAndSecurityClose) {
  struct Case {
    int type;
    const char* part;
  };
  for (const Case& c : {Case{kMapl128, "mapl128"}, Case{kMapl144, "mapl144"}}) {
    SCOPED_TRACE(c.part);
    Rig rig(c.type, c.part);
    std::vector<std::uint8_t> work(mapl::kImageBytes, '0');
    EXPECT_EQ(rig.driver.blankop_mapl(work), mapl::kOk);
    const std::vector<std::uint8_t> want = random_image(c.type, 3 + unsigned(c.type));
    ASSERT_EQ(rig.driver.progop_mapl(want), mapl::kOk);
    EXPECT_FALSE(rig.chip->powered());
    EXPECT_EQ(rig.chip->erase_pulses(), 1);
    EXPECT_EQ(rig.chip->program_pulses(), 8 * 59 + 6);
    EXPECT_EQ(rig.chip->row_bit(2, 0, 0), want[1792 * 2 + 111] == '1');
    std::vector<std::uint8_t> read(mapl::kImageBytes, 'x');
    ASSERT_EQ(rig.driver.readop_mapl(read), mapl::kOk);
    for (std::uint32_t f = 0; f < mapl::regions(c.type).ues.end(); ++f) ASSERT_EQ(read[f], want[f]) << "fuse " << f;
    EXPECT_EQ(rig.driver.verifyop_mapl(want, work), mapl::kOk);
    EXPECT_NE(rig.driver.blankop_mapl(work), mapl::kOk);
    EXPECT_EQ(rig.driver.secure_mapl(), mapl::kOk);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.driver.verifyop_mapl(want, work), mapl::kArrayError);
    EXPECT_EQ(rig.driver.eraseop_mapl(), mapl::kOk);
    EXPECT_FALSE(rig.chip->secured());
    EXPECT_EQ(rig.driver.blankop_mapl(work), mapl::kOk);
    EXPECT_TRUE(rig.notices.empty());
  }
}

TEST(MaplOperations, VariantBProgramsWithItsOwnPulsesAndLevel) {
  Rig rig(kMapl144, "mapl144:blank+alg=1");
  const std::vector<std::uint8_t> want = random_image(kMapl144, 9);
  ASSERT_EQ(rig.driver.progop_mapl(want), mapl::kOk);
  EXPECT_EQ(rig.driver.variant(), 'B');
  EXPECT_EQ(rig.chip->program_pulses(), 8 * 59 + 6);
  EXPECT_LE(rig.chip->longest_pulse_ns(), 31'000'000u);
  std::vector<std::uint8_t> work(mapl::kImageBytes, '0');
  EXPECT_EQ(rig.driver.verifyop_mapl(want, work), mapl::kOk);
}

TEST(MaplOperations, TheSignatureRefusesOtherPartsWithItsTexts) {
  struct Case {
    int type;
    const char* part;
    const char* text;
  };
  const Case cases[] = {
      {kMapl144, "mapl144:blank+id=8E", "Manufacturer's ID error"},
      {kMapl144, "mapl128", "Device error"},
      {kMapl144, "mapl128:blank+id=00", "Manufacturer's ID & Device error"},
      {kMapl144, "mapl144:blank+alg=2", "Algorithm error"},
      {mapl::kMapl244, "mapl144", "Device error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Rig rig(c.type, c.part);
    EXPECT_EQ(rig.driver.progop_mapl(random_image(kMapl144, 1)), mapl::kRefused);
    EXPECT_EQ(rig.chip->program_pulses() + rig.chip->erase_pulses(), 0);
    EXPECT_FALSE(rig.chip->powered());
    ASSERT_EQ(rig.notices.size(), 1u);
    EXPECT_EQ(rig.notices[0], c.text);
  }
  Rig quiet(kMapl144, "mapl144:blank+id=8E");
  quiet.driver.quiet = true;
  std::vector<std::uint8_t> work(mapl::kImageBytes, '0');
  EXPECT_EQ(quiet.driver.readop_mapl(work), mapl::kRefused);
  EXPECT_TRUE(quiet.notices.empty());
}

TEST(MaplOperations, FailuresNameTheirRegionAndPlace) {
  struct Case {
    const char* part;
    std::uint32_t fuse;
    int code;
    mapl::MaplFailure at;
  };
  // Stuck cells by row code (block x 64 + row address) and load bit.
  const Case cases[] = {
      {"mapl144:blank+stuck=323.0", 1792 * 5 + 112 * 3 + 111, mapl::kArrayError, {16 * 5 + 3, 111}},
      {"mapl144:blank+stuck=323.70", 14336 + 58 + 3, mapl::kGlobalError, {58 + 3, 0}},
      {"mapl144:blank+stuck=512.0", 14568 + 26, mapl::kArchError, {26, 0}},
      {"mapl144:blank+stuck=62.54", 14721, mapl::kUesError, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    Rig rig(kMapl144, c.part);
    std::vector<std::uint8_t> want(mapl::kImageBytes, '1');
    want[c.fuse] = '0';
    rig.driver.progop_mapl(want);
    std::vector<std::uint8_t> work(mapl::kImageBytes, '0');
    EXPECT_EQ(rig.driver.verifyop_mapl(want, work), c.code);
    EXPECT_EQ(rig.driver.failure(), c.at);
  }
}

TEST(MaplOperations, TheVccRampEndsByProgrammerModel) {
  for (const auto& [tm300, code] : {std::pair{1, 131}, std::pair{0, 127}}) {
    Rig rig(kMapl144, "mapl144");
    rig.port->io.is_tm300 = std::uint8_t(tm300);
    rig.driver.vcc_on_mapl();
    EXPECT_EQ(rig.programmer.latch(0xE7), code + mapl::port_profile().pins.voltages.vcc_offset);
    rig.driver.power_down_mapl();
  }
}

}  // namespace
