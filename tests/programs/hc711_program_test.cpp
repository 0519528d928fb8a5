// hc711-mcu whole on simulated 68HC711 parts: the menu lines that follow the type, the
// combined EPROM, EEPROM and CONFIG sequence (its erase path, its NOSEC rule, type 6 on
// its own loader path, a part that never answers), the CONFIG menu with its security
// warning, AUTO with the EEPROM erase, the compare over the type 6 hole and the listing.
#include <gtest/gtest.h>

#include <vector>

#include "part_run.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"

namespace {

struct Hc711Run : frame_test::PartRun<sim::chips::Hc11BootstrapPart> {
  explicit Hc711Run(const std::string& chip = "mc68hc711e9")
      : PartRun("hc711-mcu", sim::chips::make_hc11_bootstrap_part(chip), 0x5A, 0) {
    EXPECT_TRUE(part) << chip;
  }
  // Key 2 writes `byte` XOR the address over first..last and `config` at the CONFIG
  // address (103Fh, or 003Fh on the K parts).
  void load(std::uint32_t first, std::uint32_t last, std::uint8_t config = 0x0D, std::uint32_t config_at = 0x103F,
            std::uint8_t byte = 0x5A) {
    run.before_run = [=](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [=](shell::Program& q) {
        for (std::uint32_t a = first; a <= last; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(byte ^ a), a);
        q.buffers().main.WriteToBuffer(config, config_at);
      });
    };
  }
  std::uint8_t expected(std::uint32_t a, std::uint8_t byte = 0x5A) const { return std::uint8_t(byte ^ a); }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
};

TEST(Hc711Program, TheMenuLinesAndKeysFollowTheType) {
  struct LineCase {
    const char* keys;
    const char* row16;
    const char* row17;
  };
  const std::string blank16(35, ' '), blank17(21, ' ');
  for (const LineCase c : {LineCase{"", "O. Program EPROM+EEPROM+CONFIG Reg ", "G. Program CONFIG Reg"},
                           LineCase{"T1\r\r", blank16.c_str(), blank17.c_str()},
                           LineCase{"T4\r\r", "E. Erase     ", "G. Program CONFIG Reg"}}) {
    SCOPED_TRACE(c.keys);
    Hc711Run m;
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(16, 0, int(std::string(c.row16).size())), c.row16);
    EXPECT_EQ(m.at(17, 0, int(std::string(c.row17).size())), c.row17);
  }
  Hc711Run d3("mc68hc711d3");
  d3.run_keys("T1\r\rGO");
  EXPECT_NE(d3.at(10, 1, 24), "Ready to start (Y/<CR>)?") << "no combined sequence for type 1";
  EXPECT_NE(d3.at(10, 1, 25), " 1 : Edit CONFIG Register") << "no CONFIG menu for type 1";
}

// Types 0, 2 and 10 (the KA4's EPROM under the bootstrap ROM too): the EPROM, the
// EEPROM of the same part and CONFIG from the buffer (bits 4-7 cleared at 103Fh, the
// whole byte at 003Fh on the K parts), each checked; the type comes back on leaving.
struct CombinedCase {
  const char* chip;
  const char* keys;
  std::uint32_t first, last, config_at;
  std::uint8_t value, programmed;
  std::vector<std::uint32_t> probes;  // EPROM and EEPROM addresses
};
const CombinedCase kCombinedCases[] = {
    {"mc68hc711e9", "2OY", 0xB600, 0xFFFF, 0x103F, 0xFD, 0x0D, {0xD000, 0xE123, 0xFFFF, 0xB600, 0xB7FF}},
    {"mc68hc711k4", "T2\r\r2OY", 0x0D80, 0x7FFF, 0x003F, 0x5D, 0x5D, {0x2000, 0x7FFF, 0x0D80, 0x0FFF}},
    {"mc68hc711ka4", "T10\r\r2OY", 0x0D80, 0xFFFF, 0x003F, 0x5D, 0x5D, {0xA000, 0xBF00, 0xFFFF, 0x0D80, 0x0FFF}}};

class Hc711Combined : public testing::TestWithParam<CombinedCase> {};
TEST_P(Hc711Combined, OProgramsEpromEepromAndConfigInOneRun) {
  const CombinedCase& c = GetParam();
  Hc711Run m(c.chip);
  m.load(c.first, c.last, c.value, c.config_at);
  m.run_keys(c.keys);
  for (const int row : {12, 14, 16, 18, 20, 22}) EXPECT_EQ(m.at(row, 1, 5), " OK !") << row;
  for (const int row : {12, 14, 16}) EXPECT_EQ(m.at(row, 41, 5), " OK !") << row;
  EXPECT_EQ(m.at(15, 41, 24), "Verifying CONFIG now... ");
  for (const std::uint32_t a : c.probes) EXPECT_EQ(m.part->memory(std::uint16_t(a)), m.expected(a)) << a;
  EXPECT_EQ(m.part->config(), c.programmed);
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();
}
INSTANTIATE_TEST_SUITE_P(Hc711Program, Hc711Combined, testing::ValuesIn(kCombinedCases),
                         [](const testing::TestParamInfo<CombinedCase>& info) { return std::string(info.param.chip); });

TEST(Hc711Program, OPutsTheTypeBackOnLeaving) {
  Hc711Run left;
  left.run_keys("OY\x1b");
  EXPECT_EQ(left.at(1, 40, 37), "* TYPE : MC68HC711E9 (PLCC-52,QFP-64)") << "the type is put back on leaving";
}

// An EEPROM that is not blank is erased once and checked again; a CONFIG that is not
// erased is erased; with NOSEC cleared CONFIG is programmed and not read back (the next
// bootstrap of a secured part would erase the EEPROM).
TEST(Hc711Program, OErasesWhatIsNotBlankAndLeavesNosecUnread) {
  Hc711Run m;
  m.load(0xB600, 0xFFFF, 0x05);
  m.part->preset(0xB655, 0x00);
  m.part->preset_config(0x0E);
  m.run_keys("2OY");
  EXPECT_EQ(m.at(17, 1, 29), "Blank checking EEprom now... ");
  EXPECT_EQ(m.at(18, 1, 5), " OK !");
  EXPECT_EQ(m.part->memory(0xB655), m.expected(0xB655));
  EXPECT_EQ(m.at(11, 41, 29), "Blank checking CONFIG now... ");
  EXPECT_EQ(m.at(14, 41, 5), " OK !");
  EXPECT_EQ(m.at(15, 41, 24), std::string(24, ' ')) << "no CONFIG verify";
  EXPECT_EQ(m.part->config() & 0x0F, 0x05);
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();
}

// Type 6 programs through its own EPROM loader: B000h-CFFFh are never written, so a
// buffer that holds bytes there still verifies.
TEST(Hc711Program, OProgramsTheE20AroundItsHole) {
  Hc711Run m("mc68hc711e20");
  m.load(0x9000, 0xFFFF);
  m.run_keys("T6\r\r2OY");
  EXPECT_EQ(m.at(13, 1, 25), "Programming Eprom now... ");
  for (const int row : {14, 16, 22}) EXPECT_EQ(m.at(row, 1, 5), " OK !") << row;
  for (const std::uint32_t a : {0x9000u, 0xAFFFu, 0xD000u, 0xFFFFu}) EXPECT_EQ(m.part->memory(std::uint16_t(a)), m.expected(a)) << a;
  m.expect_unpowered();
}

TEST(Hc711Program, OOnAPartThatNeverAnswersStopsAtTheFirstStep) {
  Hc711Run m("mc68hc711e9+nosync");
  m.run_keys("OY");
  EXPECT_EQ(m.at(12, 1, 25), "ERROR, PLEASE TRY AGAIN. ");
  EXPECT_EQ(m.at(13, 1, 25), std::string(25, ' '));
  EXPECT_FALSE(m.run.programmer.led_on());
  m.expect_unpowered();
}

// G: edit, program with its verify, read and erase; the value goes into the buffer.
TEST(Hc711Program, TheConfigMenuProgramsReadsAndErases) {
  Hc711Run m;
  m.run_keys("G1D\r2");
  EXPECT_EQ(m.at(9, 75, 2), "0D");
  EXPECT_EQ(m.buffer(0x103F), 0x0D);
  EXPECT_EQ(m.at(15, 1, 5), " OK !");
  EXPECT_EQ(m.at(16, 1, 17), "Verifying now... ");
  EXPECT_EQ(m.at(17, 1, 5), " OK !");
  EXPECT_EQ(m.part->config(), 0x0D);
  m.expect_unpowered();

  Hc711Run read;
  read.part->preset_config(0x0A);
  read.run_keys("G3");
  EXPECT_EQ(read.at(9, 75, 2), "0A");
  EXPECT_EQ(read.buffer(0x103F), 0x0A);
  EXPECT_EQ(read.at(15, 1, 5), " OK !");

  Hc711Run erased;
  erased.part->preset_config(0x0A);
  erased.run_keys("G4");
  EXPECT_EQ(erased.at(15, 1, 5), " OK !");
  EXPECT_EQ(erased.part->config(), 0x0F);

  Hc711Run silent("mc68hc711e9+nosync");
  silent.run_keys("G3");
  EXPECT_EQ(silent.at(15, 1, 25), "ERROR, PLEASE TRY AGAIN. ");
  EXPECT_EQ(silent.at(9, 75, 2), "00") << "the buffer's value kept: a link failure is never a value";
  silent.expect_unpowered();
}

// Type 7 keeps the low nibble and asks before NOSEC is cleared (CR answers no); type 9
// asks only before it programs such a value.
TEST(Hc711Program, TheSecurityWarningGuardsNosec) {
  struct WarningCase {
    const char* chip;
    const char* keys;
    const char* shown;  // null: the warning waits for its answer
  };
  const std::string question = " Are you sure to program the NOSIC bit in CONFIG ? (Y/<CR>)";
  for (const WarningCase c : {WarningCase{"mc68s711e9", "T7\r\rG11F\r", "0F"},
                              WarningCase{"mc68s711e9", "T7\r\rG107\r", nullptr},
                              WarningCase{"mc68s711e9", "T7\r\rG107\r\r", "0F"},
                              WarningCase{"mc68s711e9", "T7\r\rG107\rY", "07"},
                              WarningCase{"mc68hc11f1", "T9\r\rG105\r", "05"},
                              WarningCase{"mc68hc11f1", "T9\r\rG105\r2", nullptr}}) {
    SCOPED_TRACE(c.keys);
    Hc711Run m(c.chip);
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(18, 1, 12) == " WARNING !!!", c.shown == nullptr);
    if (c.shown) EXPECT_EQ(m.at(9, 75, 2), c.shown);
    else EXPECT_EQ(m.at(19, 1, int(question.size())), question);
  }
  Hc711Run refused("mc68hc11f1");
  refused.part->preset_config(0xFF);
  refused.run_keys("T9\r\rG105\r2\r");
  EXPECT_EQ(refused.at(14, 1, 18), std::string(18, ' ')) << "nothing programmed";
  EXPECT_EQ(refused.part->config(), 0xFF);
}

// AUTO on an EEPROM type: the byte that is not blank is reported, erased, and the zone
// programmed and verified.
TEST(Hc711Program, AutoErasesANonBlankEeprom) {
  Hc711Run m;
  m.load(0xB600, 0xB7FF);
  m.part->preset(0xB710, 0x00);
  m.run_keys("T4\r\r2AY");
  EXPECT_EQ(m.at(12, 41, 22), "Blank checking now... ");
  EXPECT_EQ(m.at(13, 41, 5), " OK !");
  EXPECT_EQ(m.at(15, 41, 5), " OK !");
  EXPECT_EQ(m.at(17, 41, 5), " OK !");
  EXPECT_EQ(m.part->memory(0xB710), m.expected(0xB710));
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();

  Hc711Run eprom;
  eprom.part->preset(0xD010, 0x00);
  eprom.run_keys("AY");
  EXPECT_EQ(eprom.at(13, 41, 25), "Blank check error at D010") << "an EPROM is never erased";
  EXPECT_EQ(eprom.at(14, 41, 18), std::string(18, ' '));
}

// The compare of type 6 never lists B000h-CFFFh; the listing shows the device image.
TEST(Hc711Program, CompareSkipsTheHoleAndDisplayListsThePart) {
  Hc711Run m("mc68hc711e20");
  m.load(0x9000, 0xFFFF);
  m.run_keys("T6\r\r2PY\rCY");
  EXPECT_EQ(m.at(13, 41, 6), " OK ! ");

  Hc711Run changed;
  changed.load(0xD000, 0xFFFF);
  for (std::uint32_t a = 0xD000; a <= 0xFFFF; ++a) changed.part->preset(std::uint16_t(a), a == 0xD023 ? 0x12 : changed.expected(a));
  changed.run_keys("2CY");
  EXPECT_EQ(changed.at(0, 0, 34), "Error at :  Buff:data - (Dev:data)");
  EXPECT_EQ(changed.at(3, 0, 19), "D023:79 - (D023:12)") << "the only difference";

  Hc711Run shown;
  shown.part->preset(0xFFF2, 0x3C);
  shown.run_keys("D");
  EXPECT_EQ(shown.at(23, 0, 14), "FFF0  FF FF 3C");

  Hc711Run silent("mc68hc711e9+nosync");
  silent.run_keys("D");
  EXPECT_EQ(silent.at(0, 2, 25), "ERROR, PLEASE TRY AGAIN. ");
  silent.expect_unpowered();
}

}  // namespace
