// 68hc811-mcu whole on simulated parts: the menu, the CONFIG menu (program with its
// read-back, read, erase, a part that never answers), AUTO with its erase, the compare
// and the device listing through the work image.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"

namespace {

struct Hc811Run : frame_test::PartRun<sim::chips::Hc11BootstrapPart> {
  explicit Hc811Run(const std::string& chip = "mc68hc811e2") : PartRun("68hc811-mcu", sim::chips::make_hc11_bootstrap_part(chip), 0x5A, 0) {
    EXPECT_TRUE(part) << chip;
    // Key 2 fills the E2's EEPROM zone.
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        for (std::uint32_t a = 0xF800; a <= 0xFFFF; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(a * 7), a);
      });
    };
  }
};

TEST(Hc811Program, TheMenuOffersEraseWithTheConfigMenu) {
  Hc811Run m;
  m.run_keys("");
  EXPECT_EQ(m.at(16, 0, 40), "E. Erase           G. Program CONFIG Reg");
  EXPECT_EQ(m.at(13, 0, 26), "P. Program         A. Auto");
}

TEST(Hc811Program, TheConfigMenuProgramsReadsAndErases) {
  Hc811Run m;
  m.run_keys("G15D\r2");
  EXPECT_EQ(m.at(12, 75, 2), "5D");
  EXPECT_EQ(m.at(18, 41, 5), " OK !");
  EXPECT_EQ(m.at(19, 41, 17), "Verifying now... ");
  EXPECT_EQ(m.at(20, 41, 5), " OK !");
  EXPECT_EQ(m.part->config(), 0x5D);
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();

  Hc811Run read;
  read.part->preset_config(0x3C);
  read.run_keys("G3");
  EXPECT_EQ(read.at(12, 75, 2), "3C");
  EXPECT_EQ(read.at(18, 41, 5), " OK !");

  Hc811Run erased;
  erased.part->preset_config(0x3C);
  erased.run_keys("G34");
  EXPECT_EQ(erased.at(12, 75, 2), "FF");
  EXPECT_EQ(erased.part->config(), 0xFF);

  Hc811Run silent("mc68hc811e2+nosync");
  silent.run_keys("G3");
  EXPECT_EQ(silent.at(18, 41, 25), "ERROR, PLEASE TRY AGAIN. ");
  EXPECT_EQ(silent.at(12, 75, 2), "FF") << "a link failure is never the value 02";
  silent.expect_unpowered();
}

TEST(Hc811Program, AutoErasesAPartThatIsNotBlank) {
  Hc811Run m;
  m.part->preset(0xF805, 0x00);
  m.run_keys("2AY");
  EXPECT_EQ(m.at(12, 41, 22), "Blank checking now... ");
  EXPECT_EQ(m.at(13, 41, 5), " OK !");
  EXPECT_EQ(m.at(15, 41, 5), " OK !");
  EXPECT_EQ(m.at(17, 41, 5), " OK !");
  for (const std::uint32_t a : {0xF800u, 0xF805u, 0xFFFFu}) EXPECT_EQ(m.part->memory(std::uint16_t(a)), std::uint8_t(a * 7)) << a;
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();

  Hc811Run stuck("mc68hc811e2+stuck=0xF802.0");
  stuck.run_keys("2AY");
  EXPECT_EQ(stuck.at(15, 41, 21), "Program error at F802");
  stuck.expect_unpowered();
}

TEST(Hc811Program, CompareAndDisplayReadTheWorkImage) {
  Hc811Run same;
  same.run_keys("2PY\rCY");
  EXPECT_EQ(same.at(13, 41, 5), " OK !");

  Hc811Run changed;
  for (std::uint32_t a = 0xF800; a <= 0xFFFF; ++a) changed.part->preset(std::uint16_t(a), a == 0xF823 ? 0x12 : std::uint8_t(a * 7));
  changed.run_keys("2CY");
  EXPECT_EQ(changed.at(0, 0, 10), "Error at :");
  EXPECT_EQ(changed.at(3, 0, 19), "F823:12 - (F823:F5)") << "the device byte first";

  Hc811Run shown;
  shown.part->preset(0xFFF2, 0x3C);
  shown.run_keys("D");
  EXPECT_EQ(shown.at(23, 0, 14), "FFF0  FF FF 3C");

  Hc811Run silent("mc68hc811e2+nosync");
  silent.run_keys("D");
  EXPECT_EQ(silent.at(0, 1, 25), "ERROR, PLEASE TRY AGAIN. ");
}

}  // namespace
