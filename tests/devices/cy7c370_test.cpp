// The CY7C37x driver against the simulated parts: program, verify and read of the array
// and user ID, the program-cycle counter kept through every erase, the refusal of the
// configuration rows, the ID check and the failure report by block and fuse.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cy7c370/driver.hpp"
#include "cy7c370/module.hpp"
#include "cy7c370/port_profile.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/cy7c37x.hpp"

namespace {

using namespace cy7c370;
constexpr int kCy7c371 = 0, kCy7c374 = 1, kCy7c373 = 2, kCy7c372 = 3, kCy7c375 = 4;

struct Rig : device_rig::Rig {
  Rig(int type, const std::string& description)
      : device_rig::Rig("cy7c370-cpld", {.part = description, .port_profile = cy7c370::port_profile()}),
        driver(*port, type),
        g(geometry(type)),
        map(8192, 0),
        work(8192, 0) {}
  void set(std::uint32_t f, bool v = true) {
    map[f / 8] = std::uint8_t(v ? map[f / 8] | 1u << (f % 8) : map[f / 8] & ~(1u << (f % 8)));
  }
  // A random array (configuration fuses 0) and user ID.
  void random(unsigned seed) {
    std::mt19937 r(seed);
    for (std::uint32_t b = 0; b < g.blocks; ++b)
      for (std::uint32_t f = b * g.span(); f < b * g.span() + g.array(); ++f) set(f, r() & 1);
    map[g.user_id_byte()] = std::uint8_t(r());
  }
  void expect_powered_down() const {
    EXPECT_EQ(programmer.latch(0xEA), 0x00);
    EXPECT_EQ(programmer.latch(0xED), 0x00);
    EXPECT_FALSE(chip->powered());
  }

  Cy37xDriver driver;
  Geometry g;
  std::vector<std::uint8_t> map, work;
  sim::chips::Cy37xChip* chip = part_as<sim::chips::Cy37xChip>();
};

const char* model(int type) {
  const char* names[] = {"cy7c371", "cy7c374", "cy7c373", "cy7c372", "cy7c375"};
  return names[type];
}

TEST(Cy37xDriver, EveryTypeProgramsVerifiesAndReadsBackItsArrayAndUserId) {
  for (int type : {kCy7c371, kCy7c372, kCy7c373, kCy7c374, kCy7c375}) {
    Rig rig(type, model(type));
    SCOPED_TRACE(type_row(type).name);
    rig.random(unsigned(type) + 11);
    EXPECT_EQ(rig.driver.progop(rig.map), kOk);
    rig.expect_powered_down();
    EXPECT_EQ(rig.driver.verifyop(rig.map, rig.work), kOk);
    EXPECT_TRUE(rig.driver.state().config_unchecked);
    std::vector<std::uint8_t> read(8192, 0);
    EXPECT_EQ(rig.driver.readop(read), kOk);
    EXPECT_EQ(read, rig.map);
    EXPECT_EQ(rig.driver.blankop(rig.work), kArrayFuse);
    EXPECT_EQ(rig.chip->counter(), 1u);
  }
}

TEST(Cy37xDriver, AMapWithOnlyTheUserIdProgramsRow124Alone) {
  Rig rig(kCy7c372, "cy7c372");
  rig.map[rig.g.user_id_byte()] = 0xA5;
  EXPECT_EQ(rig.driver.progop(rig.map), kOk);
  for (int row = 0; row < 124; ++row)
    for (int column = 0; column < 128; ++column) ASSERT_EQ(rig.chip->byte(row, column), 0) << row << "," << column;
  for (int j = 0; j < 8; ++j) EXPECT_EQ(rig.chip->byte(124, 80 + j), (0xA5 >> j) & 1) << j;
  EXPECT_EQ(rig.driver.blankop(rig.work), kUserIdFuse);
}

// Each programming run erases the part and writes the counter back one higher; the
// erase screen keeps it; the Internal Use reset leaves it 0.
TEST(Cy37xDriver, TheProgramCounterSurvivesEveryEraseAndWarnsPast101) {
  for (int type : {kCy7c371, kCy7c375}) {
    Rig rig(type, std::string(model(type)) + ":blank+counter=100");
    SCOPED_TRACE(type_row(type).name);
    int warnings = 0;
    rig.driver.state().counter_warning = [&] { ++warnings; };
    EXPECT_EQ(rig.driver.progop(rig.map), kOk);
    EXPECT_EQ(rig.chip->counter(), 101u);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(rig.driver.progop(rig.map), kOk);
    EXPECT_EQ(rig.chip->counter(), 102u);
    EXPECT_EQ(warnings, 1) << "the 102nd run warns and goes on";
    EXPECT_EQ(rig.driver.eraseop(), kOk);
    EXPECT_EQ(rig.chip->counter(), 102u);
    EXPECT_EQ(rig.driver.show_id_counter_37x().counter, 102u);
    rig.driver.state().counter_reset = true;
    EXPECT_EQ(rig.driver.eraseop(), kOk);
    EXPECT_FALSE(rig.driver.state().counter_reset) << "the reset lasts one erase";
    EXPECT_EQ(rig.chip->counter(), 0u);
    EXPECT_EQ(rig.chip->erase_pulses(), 4);
    rig.expect_powered_down();
  }
}

TEST(Cy37xDriver, AConfigurationFuseAtOneIsRefusedBeforeTheErase) {
  Rig rig(kCy7c371, "cy7c371:blank+counter=7");
  rig.random(3);
  rig.set(rig.g.array() + 5);
  EXPECT_EQ(rig.driver.progop(rig.map), kNoConfigTable);
  EXPECT_EQ(rig.chip->erase_pulses(), 0);
  EXPECT_EQ(rig.chip->program_pulses(), 0);
  EXPECT_EQ(rig.chip->counter(), 7u);
  EXPECT_EQ(result_lines(kNoConfigTable, 0, 0, false, false)[1], "table of rows 96-103, not programmed");
}

TEST(Cy37xDriver, AByteFailingFourTimesEndsWithItsBlockAndFuse) {
  // CY7C372 block B, row 0, column group 1: column 33, bit 0 carries term 0: fuse 7140.
  Rig rig(kCy7c372, "cy7c372:blank+stuck=33.0");
  rig.set(7140);
  const int code = rig.driver.progop(rig.map);
  EXPECT_EQ(code, kArrayFuse);
  const Cy37xState& s = rig.driver.state();
  EXPECT_EQ(result_lines(code, s.failed_block, s.failed_fuse, false, false),
            (std::vector<std::string>{"Error at B block", "Array Fuse", "error address= 07140"}));
  rig.expect_powered_down();
}

TEST(Cy37xDriver, TheIdCheckRefusesAnotherClassUnlessDisabled) {
  Rig rig(kCy7c374, "cy7c373");
  rig.random(4);
  EXPECT_EQ(rig.driver.progop(rig.map), kIdError);
  EXPECT_EQ(rig.chip->erase_pulses() + rig.chip->program_pulses(), 0);
  EXPECT_EQ(rig.driver.readop(rig.work), kIdError);
  rig.expect_powered_down();
  rig.driver.state().id_check_disabled = true;
  EXPECT_EQ(rig.driver.progop(rig.map), kOk) << "any part is accepted";
  EXPECT_EQ(rig.driver.verifyop(rig.map, rig.work), kOk);
}

TEST(Cy37xDriver, TheSecurityCellIsProgrammedAndHidesTheArray) {
  Rig rig(kCy7c373, "cy7c373");
  rig.random(6);
  ASSERT_EQ(rig.driver.progop(rig.map), kOk);
  EXPECT_EQ(rig.driver.securityop_37x(), kOk);
  EXPECT_TRUE(rig.chip->secured());
  EXPECT_EQ(rig.driver.verifyop(rig.map, rig.work), kArrayFuse);
}

}  // namespace
