// Key values as each form of getkey, testkey, read_key and getkb returns them.
#include <gtest/gtest.h>

#include <vector>

#include "console_rig.hpp"

namespace console_test {
namespace {

struct GetkeyCase {
  const char* name;
  const char* deliverable;
  std::vector<BiosKey> script;
  std::vector<std::uint16_t> expected;
  bool typed_ahead = false;  // keys already in the buffer when getkey runs
  bool pc98 = false;
};

void PrintTo(const GetkeyCase& c, std::ostream* os) { *os << c.name; }

class Getkey : public ::testing::TestWithParam<GetkeyCase> {};

TEST_P(Getkey, ReturnsTheKeyValuesOfItsForm) {
  const GetkeyCase& c = GetParam();
  Rig rig(c.deliverable, c.pc98 ? pc98_setup() : RigSetup{});
  for (BiosKey key : c.script) {
    if (c.typed_ahead)
      rig.keys.typed_ahead(key);
    else
      rig.keys.key(key);
  }
  std::vector<std::uint16_t> got;
  for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(rig.con.getkey());
  EXPECT_EQ(got, c.expected);
  EXPECT_EQ(rig.keys.keys_left(), 0u);
  EXPECT_EQ(rig.con.testkey(), 0);  // nothing left behind
}

const GetkeyCase kGetkeyCases[] = {
    {"DirectVideoBios", "max5000-cpld", {keys::Up, k('a'), keys::F1}, {0x4800, 'a', 0x3B00}},
    {"DirectVideoConsole", "max5000-cpld", {keys::Up, k('a'), keys::F1}, {0x4800, 'a', 0x3B00}, true},
    {"DirectVideoPc98Lead", "tms370-mcu", {keys::Up, k('a')}, {0x4800, 'a'}, true, true},
    {"DirectVideoPc98EscAlone", "tms370-mcu", {keys::Esc}, {0x1B}, true, true},
    {"BoxTableDropsF1", "pic16-mcu", {keys::F1, k('a')}, {'a'}},
    {"BoxTableDropsTypedAhead", "pic16-mcu", {keys::F1, keys::Up, k('b')}, {'b'}, true},
    {"FlashGivesZero", "flash-28f400", {keys::F1, k('a')}, {0, 'a'}},
    {"BoxTablePc98", "pic16-mcu", {keys::Up, k('c')}, {0x48, 'c'}, true, true},
    {"EpromGroupDrops", "eprom-32pin", {keys::Down, k('d')}, {'d'}},
    {"BiosLoop", "h8-otp-mcu", {keys::Up, k('a')}, {0x4800, 'a'}},
    {"BiosLoopConsole", "h8-otp-mcu", {keys::Up, k('a')}, {0x4800, 'a'}, true},
    {"KbHitZero", "87c51-mcu", {keys::Up, k('a')}, {0, 'a'}},
    {"KbHitZeroConsole", "hc705b5-mcu", {keys::Up, k('a')}, {0, 'a'}, true},
    {"DirectConsole", "cpld-mach5", {keys::PgDn, k('z')}, {0, 'z'}},
    {"DirectConsoleTypedAhead", "atf22v10-pld", {keys::PgDn, k('z')}, {0, 'z'}, true},
    {"StatusThenBios", "gal16v8-pld", {keys::Up, k('a')}, {0, 'a'}},
    {"StatusThenBiosTypedAhead", "gal16v8-pld", {keys::Up, k('a')}, {0, 'a'}, true},
    {"MemoryCardScanWord", "memory-card", {keys::Up, k('a')}, {0x4800, 'a'}},
    {"MemoryCardScanWordTypedAhead", "memory-card", {keys::Home, k('a')}, {0x4700, 'a'}, true},
    {"Ctrl", "gal16v8-pld", {platform::ctrl_key('q')}, {0x11}},
};

INSTANTIATE_TEST_SUITE_P(Forms, Getkey, ::testing::ValuesIn(kGetkeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GetkeyReadThrough, PushedBackKeyComesFirstWhileTheFlagIsSet) {
  Rig rig("pic16-mcu");
  rig.keys.typed_ahead(k('n'));
  rig.machine.keyboard().push_back('y');
  rig.con.flag = 1;
  EXPECT_EQ(rig.con.getkey(), 'y');
  EXPECT_EQ(rig.con.getkey(), 'n');
}

TEST(Testkey, DoesNotConsumeAndKbHitIsZeroOrOne) {
  Rig rig("max5000-cpld");
  EXPECT_EQ(rig.con.kb_hit(), 0);
  rig.keys.typed_ahead(k('a'));
  EXPECT_EQ(rig.con.testkey(), 1);
  EXPECT_EQ(rig.con.testkey(), 1);
  EXPECT_EQ(rig.con.kb_hit(), 1);
  EXPECT_EQ(rig.con.getkey(), 'a');
  EXPECT_EQ(rig.con.testkey(), 0);
}

TEST(Testkey, ConsoleInputCountsOnlyInTheDirectVideoForm) {
  for (auto [deliverable, expected] : {std::pair{"max5000-cpld", 1}, std::pair{"flash-28f400", 0}}) {
    Rig rig(deliverable);
    rig.keys.typed_ahead(keys::Up);
    rig.machine.keyboard().dos_read();  // lead code taken, scan code still in the console input
    EXPECT_EQ(rig.con.testkey(), expected) << deliverable;
  }
}

TEST(ReadKey, WordOrPair) {
  Rig rig("memory-card");
  rig.keys.keys({keys::F1, k('x'), keys::Del});
  EXPECT_EQ(rig.con.read_key(), 0x3B00);
  EXPECT_EQ(rig.con.read_key(), 'x');
  std::uint8_t character = 0xFF, scan = 0;
  rig.con.read_key(character, scan);
  EXPECT_EQ(character, 0);
  EXPECT_EQ(scan, 0x53);
}

TEST(Getkb, CharacterOrScanCodeAlone) {
  Rig rig("eprom-32pin");
  rig.keys.keys({keys::F1, k('m')});
  EXPECT_EQ(rig.con.getkb(), 0x3B);
  EXPECT_EQ(rig.con.getkb(), 'm');
  rig.keys.typed_ahead(keys::F2).typed_ahead(k('2'));
  EXPECT_EQ(rig.con.getkb(), '2');  // console input: extended keys dropped
}

struct BeepCase {
  const char* deliverable;
  int milliseconds;
};

TEST(Errbeep, ThreeBellsWithPauses) {
  for (auto [deliverable, ms] : {BeepCase{"max5000-cpld", 100}, BeepCase{"memory-card", 189},
                                 BeepCase{"87c51-mcu", 40}, BeepCase{"ep1810-epld", 150},
                                 BeepCase{"gal16v8-pld", 100}}) {
    Rig rig(deliverable);
    rig.con.errbeep();
    EXPECT_EQ(rig.keys.bells(), 3) << deliverable;
    EXPECT_EQ(rig.keys.paused_ms(), ms) << deliverable;
  }
}

TEST(Waitms, CallsTheOneMillisecondDelay) {
  Rig rig("max5000-cpld");
  rig.con.waitms(0);
  rig.con.waitms(-5);
  EXPECT_EQ(rig.keys.paused_ms(), 0);
  rig.con.waitms(7);
  EXPECT_EQ(rig.keys.paused_ms(), 7);
  platform::Machine machine;
  console::Console bare(machine, profile_of("max5000-cpld"));
  bare.waitms(3);  // no delay given: returns
}

}  // namespace
}  // namespace console_test
