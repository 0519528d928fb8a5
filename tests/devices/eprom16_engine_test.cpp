// The four-socket word-wide EPROM engine through the simulator: the latched address,
// the three pulse schemes, the Y, E and O byte choices, and the per-socket lines.

#include <gtest/gtest.h>

#include "eprom32_rig.hpp"
#include "eprom_gang/engine16.hpp"
#include "eprom_gang/port_profile.hpp"
#include "eprom_gang_family/engine_screens.hpp"
#include "eprom_gang_family/eprom16.hpp"
#include "gang_rig.hpp"
#include "sim/chips/memory/eprom16_gang.hpp"

namespace {

using eprom32_test::kBase;
using eprom32_test::random_bytes;

// Runs the word-wide four-socket engine against simulated parts and checks three results: the
// cells, each socket's screen line and the error count. The first group uses Eprom16Rig with
// hand-picked settings; the Eprom16Rows group takes its settings from the type tables through
// row_setting and plugs parts into a RowRig. A test fills in a setting and a zone, loads the
// buffer, calls blankop, progop, verifyop or readop, then inspects the view of the parts. The
// engine keeps its socket record between calls, so a socket that failed in progop is still out
// when verifyop follows on the same rig. These operations return 0 even when sockets fail.
constexpr std::uint32_t k64kWords = 0x10000;

struct Eprom16Rig : eprom32_test::GangBench {
  // The words argument sizes the simulated parts and the zone's device end alike. The speed must
  // index an entry of kEprom16Dlytab that holds a delay, because the optional is dereferenced
  // without a check.
  Eprom16Rig(std::uint32_t words, int ptype, int speed, const std::string& chips = "", int maker = 0, int type = 0)
      : GangBench("eprom16-40pin", eprom_gang::eprom16_port(), 0x8000), engine(*port, eprom_gang_family::eprom16_screen(console), eprom_gang::eprom16_levels()) {
    // The order is maker, type, pgmspeed, vppno, vcpno, ptype, as row_setting fills it; the pulse
    // bound keeps its default here.
    setting = {maker, type, speed, 1, 3, ptype};
    // Buffer first, buffer last, device start and device size, all in words. 0x4000 words fill the
    // 0x8000-byte buffer exactly.
    zone = {0, 0x3FFF, 0, words};
    // The parts get the nominal width of the same delay the engine will pulse with, so a test can
    // change speed without describing a matching part by hand.
    const auto pulse = eprom_gang::kEprom16Dlytab[std::size_t(speed)];
    const bool strobe = ptype != 2;
    view = plug(sim::chips::make_eprom16_gang({words, strobe, port::nominal_ns(*pulse)}, chips), chips);
  }

  // Low byte first: word 0x40 is made of bytes 0x80 and 0x81.
  std::uint16_t word(std::uint32_t u) const { return std::uint16_t(buffer.ReadBuffer(2 * u) | buffer.ReadBuffer(2 * u + 1) << 8); }
  std::uint16_t cell(int s, std::uint32_t a) const { return view->cells(s)->read(a); }
  // Socket s reports on row 14 + s from column 47, so a width of 16 reads columns 47 to 62. Give
  // the full width of the expected text, trailing spaces included.
  std::string line(int s, std::size_t width) const { return row_text(14 + s, 47, 47 + int(width) - 1); }

  eprom_gang::Eprom16Engine engine;
  eprom_gang::Eprom16Setting setting;
  eprom_gang::GangZone zone;
  sim::chips::Eprom16Gang* view = nullptr;
};

TEST(Eprom16Bus, AdrsetLatchesTheAddressFromTheDataPins) {
  Eprom16Rig rig(0x20000, 1, 2);
  eprom_gang::Bus40 bus(rig.port->lines, rig.port->io, 1);
  // Traffic from building the rig is already in the trace, so the comparison starts after it.
  const std::size_t from = platform::latch_accesses(rig.trace().transfers(), kBase).size();
  bus.ADRSET(0x12345);
  std::vector<std::pair<int, int>> writes;
  const auto all = platform::latch_accesses(rig.trace().transfers(), kBase);
  for (std::size_t i = from; i < all.size(); ++i) writes.emplace_back(all[i].code, all[i].value);
  // The low byte 0x45 goes to 0xE0 and 0x23 to 0xE1 before the strobe on 0xE4, which drops bit 4
  // (0xFF to 0xEF). The address has to be on the pins before that edge.
  EXPECT_EQ(writes, (std::vector<std::pair<int, int>>{{0xE0, 0x45}, {0xE1, 0x23}, {0xE2, 0xFF}, {0xE4, 0xFF}, {0xE4, 0xEF}}));
  // 0x20000 words need 17 address bits, hence the mask 0x1FFFF.
  EXPECT_EQ(rig.view->latched() & 0x1FFFF, 0x12345u & 0x1FFFF);
  // The last value written was 0xEF, yet the shadow still reads 0xFF, so a later write built from
  // the shadow does not repeat the low strobe bit.
  EXPECT_EQ(rig.port->io.shadow(0xE4), 0xFF) << "the strobe leaves the shadow";
}

TEST(Eprom16Engine, YEvenAndOddProgramAndVerifyOnEachScheme) {
  struct Case {
    int ptype, speed, maker, type;
  } cases[] = {{1, 2, 0, 0}, {0, 11, 0, 0}, {2, 4, 4, 1}, {2, 7, 0, 0}};  // the fixed scheme pulses 0.1 ms
  for (const Case& c : cases) {
    for (int choice : {'Y', 'E', 'O'}) {
      SCOPED_TRACE(testing::Message() << "ptype " << c.ptype << " maker " << c.maker << " choice " << char(choice));
      // The size follows the class: ptype 0, 1 and 2 give 0x10000, 0x20000 and 0x40000 words.
      Eprom16Rig rig(k64kWords << c.ptype, c.ptype, c.speed, "", c.maker, c.type);
      // Buffer and device start differ on purpose, so an engine mixing up the two addresses would
      // fail the cell comparison.
      rig.zone = {0x100, 0x1FF, 0x40, rig.zone.devsize};
      rig.load(random_bytes(0x8000, unsigned(choice + c.ptype)));
      EXPECT_EQ(rig.engine.blankop(choice, rig.setting, rig.zone), 0);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.line(s, 16), "Blank check OK !");
      EXPECT_EQ(rig.engine.progop(choice, rig.setting, rig.zone, rig.buffer), 0);
      // The trailing spaces matter: they must overwrite the rest of the 16-character blank check
      // line.
      for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.line(s, 16), "Program OK !    ") << s;
      // Y takes each buffer word, E the even ones and O the odd ones, while the device address
      // advances by one each time. With O, k = 0x7F is buffer word 0x101 + 0xFE = 0x1FF, the
      // zone's last, and lands in device word 0xBF.
      const std::uint32_t step = choice == 'Y' ? 1 : 2, first = 0x100 + (choice == 'O' ? 1 : 0);
      const std::uint32_t count = choice == 'Y' ? 0x100 : 0x80;
      for (int s = 0; s < 4; ++s)
        for (std::uint32_t k = 0; k < count; ++k) ASSERT_EQ(rig.cell(s, 0x40 + k), rig.word(first + k * step)) << s << " " << k;
      EXPECT_EQ(rig.cell(0, 0x40 + count), 0xFFFF) << "nothing past the walk";
      EXPECT_EQ(rig.engine.verifyop(choice, rig.setting, rig.zone, rig.buffer), 0);
      for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.line(s, 16), "Verify OK !     ");
      EXPECT_EQ(rig.engine.sockets().errcount, 0);
      // Read back into a cleared buffer.
      rig.buffer.fill(0);
      // Reading spreads the words with the same stride: with E, device word 0x41 returns to buffer
      // word 0x102.
      EXPECT_EQ(rig.engine.readop(choice, rig.setting, rig.zone, rig.buffer), 0);
      for (std::uint32_t k = 0; k < count; ++k) ASSERT_EQ(rig.word(first + k * step), rig.cell(0, 0x40 + k)) << k;
    }
  }
}

TEST(Eprom16Engine, AStuckBitFailsItsSocketWithItsLine) {
  // The description stuck=5.9 holds bit 9 of word 5 in the third socket. The image is all zeros,
  // so that bit has to be programmed and the failure is certain.
  Eprom16Rig rig(k64kWords, 0, 2, "eprom16:eprom,eprom,eprom+stuck=5.9,eprom");
  rig.zone = {0, 0xFF, 0, k64kWords};
  rig.load(std::vector<std::uint8_t>(0x200, 0x00));
  EXPECT_EQ(rig.engine.progop('Y', rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.line(2, 22), "Program error at 00005");
  // The 22-character message fills columns 47 to 68; the attribute must also cover one column on
  // either side, 46 and 69.
  EXPECT_EQ(rig.machine.screen_cell(16, 46).attribute, 79);
  EXPECT_EQ(rig.machine.screen_cell(16, 69).attribute, 79);
  for (int s : {0, 1, 3}) EXPECT_EQ(rig.line(s, 16), "Program OK !    ");
  EXPECT_EQ(rig.engine.sockets().errcount, 1);
  EXPECT_EQ(rig.engine.verifyop('Y', rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.line(2, 22), "Program error at 00005") << "the failed socket is not verified";
  EXPECT_EQ(rig.line(0, 16), "Verify OK !     ");
}

TEST(Eprom16Engine, EverySocketFailingOnTheFirstWordEndsTheWalkWithoutOkLines) {
  // Each socket has a different stuck bit, but all in word 0, so the four failures fall on the
  // same step of the walk.
  Eprom16Rig rig(k64kWords, 0, 2, "eprom16:eprom+stuck=0.0,eprom+stuck=0.1,eprom+stuck=0.2,eprom+stuck=0.3");
  rig.zone = {0, 0xFF, 0, k64kWords};
  rig.load(std::vector<std::uint8_t>(0x200, 0x00));
  EXPECT_EQ(rig.engine.progop('E', rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.engine.sockets().errcount, 4);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.line(s, 22), "Program error at 00000") << s;
  EXPECT_EQ(rig.cell(0, 1), 0xFFFF) << "the walk ended after the first word";
}

TEST(Eprom16Engine, ABlankCheckFindsTheLastWordInEverySocket) {
  // The notblank address is hexadecimal: FF is the zone's last word, so a walk that stopped one
  // word early would report blank parts.
  Eprom16Rig rig(k64kWords, 0, 2, "eprom16:eprom+notblank=FF,eprom+notblank=FF,eprom+notblank=FF,eprom+notblank=FF");
  rig.zone = {0, 0xFF, 0, k64kWords};
  EXPECT_EQ(rig.engine.blankop('Y', rig.setting, rig.zone), 0);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.line(s, 17), "No blank at 000FF") << s;
  // This message has 17 characters, ending at column 63, so the highlight's right edge is column
  // 64.
  EXPECT_EQ(rig.machine.screen_cell(14, 64).attribute, 79);
  EXPECT_EQ(rig.engine.sockets().errcount, 4);
}

TEST(Eprom16Engine, EscStopsTheWalkWithoutOkLinesAndAnotherKeyIsPushedBack) {
  Eprom16Rig rig(k64kWords, 0, 2);
  eprom32_test::ScriptKeys keys;
  // ESC is waiting before the walk starts. The return value is still 0, so only the stopped flag
  // and the empty lines tell a stopped run from a finished one.
  keys.keys = {0x1B};
  rig.port->checks.set_keys(&keys);
  rig.zone = {0, 0x3FF, 0, k64kWords};
  EXPECT_EQ(rig.engine.progop('Y', rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_TRUE(rig.engine.sockets().stopped);
  EXPECT_EQ(rig.line(0, 16), std::string(16, ' '));
  keys.keys = {'y'};
  EXPECT_EQ(rig.engine.progop('Y', rig.setting, rig.zone, rig.buffer), 0);
  // The second run on the same engine must clear the flag left by the first.
  EXPECT_FALSE(rig.engine.sockets().stopped);
  EXPECT_EQ(keys.keys, std::vector<std::uint16_t>{'y'});
}

TEST(Eprom16Engine, TheWalkEndsAtTheDeviceEndCountedInDeviceWords) {
  // E over 2k buffer words programs k device words and stops at the device's end.
  Eprom16Rig rig(k64kWords, 0, 2);
  // E would take 0x2000 words from this zone, but only 0x100 remain from device word 0xFF00. The
  // last, k = 0xFF, comes from buffer word 0x1FE.
  rig.zone = {0, 0x3FFF, k64kWords - 0x100, k64kWords};
  rig.load(random_bytes(0x8000, 3));
  EXPECT_EQ(rig.engine.progop('E', rig.setting, rig.zone, rig.buffer), 0);
  EXPECT_EQ(rig.cell(0, k64kWords - 1), rig.word(2 * 0xFF));
  EXPECT_EQ(rig.cell(0, 0), 0xFFFF) << "no wrap past the device's end";
}

TEST(Eprom16Engine, ASizeClassWithoutASchemeIsRefusedBeforeAnyVoltage) {
  Eprom16Rig rig(k64kWords, 0, 2);
  rig.setting.ptype = 3;
  const std::size_t from = rig.trace().transfers().size();
  EXPECT_EQ(rig.engine.progop('Y', rig.setting, rig.zone, rig.buffer), eprom_gang::kOutOfTable);
  // The valid class is restored first, so that the second refusal can only come from the speed.
  rig.setting.ptype = 0;
  rig.setting.pgmspeed = 12;
  EXPECT_EQ(rig.engine.progop('Y', rig.setting, rig.zone, rig.buffer), eprom_gang::kOutOfTable);
  // Raw transfers are counted, so a refused setting may not touch the port at all.
  EXPECT_EQ(rig.trace().transfers().size(), from);
}

// The program's own rows: what each row's set-up hands the driver (the Vpp and VCC DAC
// codes, the pulse, the pulse bound) and four blank parts of the row's data sheet, on the
// simulator with the program's DAC offsets, programmed by it a pulse a word, every pulse
// in the part's width and level windows (a breach fails the test).
struct RowRig : eprom32_test::GangBench {
  // No setting, zone or parts are set up here; each test plugs the part it needs and passes its
  // own setting and zone to the engine.
  RowRig()
      : GangBench("eprom16-40pin", eprom_gang::eprom16_port(), 0x8000),
        engine(*port, eprom_gang_family::eprom16_screen(console), eprom_gang::eprom16_levels()) {}
  eprom_gang::Eprom16Engine engine;
};

struct RowSetting {
  eprom_gang::Eprom16Setting setting;
  const eprom_gang_family::Eprom16Row* row = nullptr;
};
// Runs the real type set-up for one row and copies its variables out, because the set-up object is
// local. The row pointer refers into the maker tables.
RowSetting row_setting(int maker, int type) {
  eprom_gang_family::Feedstat16 setup(eprom_gang_family::eprom16_makers());
  device::Selection selection;
  selection.mfgno = std::int16_t(maker);
  selection.typno = std::int16_t(type);
  shell::ZoneGlobals zones;
  shell::TypeSetupContext context{selection, zones};
  EXPECT_TRUE(setup.set_up(context));
  const eprom_gang_family::Eprom16Variables& v = setup.variables();
  const auto* row = &eprom_gang_family::eprom16_makers()[std::size_t(maker)].types[std::size_t(type)];
  // A row with a pulse count of 0 takes the engine's general bound kPulseBound.
  return {{maker, type, v.pgmspeed, v.vppno, v.vcpno, v.ptype, row->pulses ? row->pulses : eprom_gang::kPulseBound}, row};
}

TEST(Eprom16Rows, EveryRowsLevelsAndPulsesKeepItsPartsRules) {
  struct Expected {
    const char* name;
    std::uint16_t vpp_code, vcc_code;  // "12.75V" (12.7 V, the DAC step under it) and 6.24 V
    port::DelayId pulse;
    int bound, ptype;
    std::uint32_t words;
  };
  // Must stay in table order: n counts rows across all makers and indexes this list directly.
  const Expected expected[] = {
      {"M27C4002", 125, 156, port::DelayId::dly01m, 25, 2, 0x40000},
      {"Am27C1024", 125, 156, port::DelayId::dly01m, 50, 0, 0x10000},
      {"Am27C2048", 125, 156, port::DelayId::dly01m, 50, 1, 0x20000},
  };
  const auto makers = eprom_gang_family::eprom16_makers();
  std::size_t n = 0;
  const sim::SimConfig dac = gang_rig::config(eprom_gang::eprom16_port());
  const auto offsets = eprom_gang::eprom16_port().pins.voltages;
  // An entry with a null name ends the list of makers or types.
  for (std::size_t m = 0; m < makers.size() && makers[m].name; ++m)
    for (std::size_t t = 0; t < makers[m].types.size() && makers[m].types[t].name; ++t, ++n) {
      // Stops before the index runs off the list when the tables gain a row; the check of n after
      // the loops catches a lost one.
      ASSERT_LT(n, std::size(expected));
      const Expected& e = expected[n];
      SCOPED_TRACE(e.name);
      const RowSetting r = row_setting(int(m), int(t));
      EXPECT_STREQ(r.row->name, e.name);
      EXPECT_EQ(eprom_gang::kEprom16Vppda[std::size_t(r.setting.vppno)], e.vpp_code);
      EXPECT_EQ(eprom_gang::kEprom16Vcpda[std::size_t(r.setting.vcpno)], e.vcc_code);
      EXPECT_EQ(eprom_gang::kEprom16Dlytab[std::size_t(r.setting.pgmspeed)], e.pulse);
      EXPECT_EQ(r.setting.pulse_bound, e.bound);
      EXPECT_EQ(r.setting.ptype, e.ptype);
      // The engine picks the fixed scheme by maker and type index, so a row moved to that place
      // would change its pulse scheme.
      EXPECT_FALSE(m == 4 && t == 1) << "the fixed scheme's place is the FUJITSU 27C4096's";
      const std::optional<sim::chips::Eprom16Type> part = sim::chips::eprom16_part(e.name);
      ASSERT_TRUE(part);
      EXPECT_EQ(part->words, e.words);
      EXPECT_EQ(r.row->size, e.words);
      EXPECT_EQ(part->strobe, e.ptype != 2) << "a PGM pin on the strobe scheme's parts only";
      // The simulator's DAC takes the table code plus the port's offset, cut to 8 bits, so their
      // sum has to stay within 255.
      const int vpp_mv = dac.vop.millivolts(std::uint8_t(e.vpp_code + offsets.vop_offset));
      const int vcc_mv = dac.vcc.millivolts(std::uint8_t(e.vcc_code + offsets.vcc_offset));
      EXPECT_EQ(vpp_mv, 12700);
      EXPECT_EQ(vcc_mv, 6240);
      EXPECT_GE(vpp_mv, part->vpp_min_mv);
      EXPECT_LE(vpp_mv, part->vpp_max_mv);
      // A zero maximum means that the part description gives no supply window; the pulse limit
      // below works the same way.
      if (part->vcc_max_mv) {
        EXPECT_GE(vcc_mv, part->vcc_min_mv);
        EXPECT_LE(vcc_mv, part->vcc_max_mv);
      }
      if (part->most_pulses) {
        EXPECT_LE(r.setting.pulse_bound, part->most_pulses);
      }

      RowRig rig;
      auto* view = rig.plug(sim::chips::make_eprom16_gang(*part, ""), "");
      const eprom_gang::GangZone zone{0, 0xFF, 0, e.words};
      rig.load(random_bytes(0x200, unsigned(n)));
      EXPECT_EQ(rig.engine.progop('Y', r.setting, zone, rig.buffer), 0);
      for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(rig.row_text(14 + s, 47, 62), "Program OK !    ") << s;
        const sim::chips::EpromCells& cells = *view->cells(s);
        EXPECT_EQ(cells.pulses(), 0x100) << "one pulse a word of a blank part";
        // Total pulse time divided by the pulse count gives the average width, which must lie
        // between the part's width and its rule's maximum.
        EXPECT_GE(cells.pulse_ns() / std::uint64_t(cells.pulses()), part->pulse_ns);
        EXPECT_LE(cells.pulse_ns() / std::uint64_t(cells.pulses()), cells.pulse_rule().max_ns);
      }
    }
  EXPECT_EQ(n, std::size(expected));
}

// A word that would take more pulses than the data sheet's algorithm gives fails its
// socket at the bound instead of being pulsed on.
TEST(Eprom16Rows, TheM27C4002FailsAWordAtItsTwentyFifthPulse) {
  const RowSetting r = row_setting(0, 0);
  ASSERT_STREQ(r.row->name, "M27C4002");
  RowRig rig;
  // The cell needs 26 pulses and the row's bound is 25, so the word is given up one pulse short
  // while the other sockets finish.
  const std::string chips = "eprom16:eprom+pulses=26,eprom,eprom,eprom";
  auto* view = rig.plug(sim::chips::make_eprom16_gang(*sim::chips::eprom16_part("M27C4002"), chips), chips);
  rig.load(std::vector<std::uint8_t>(0x200, 0x00));
  EXPECT_EQ(rig.engine.progop('Y', r.setting, {0, 0, 0, 0x40000}, rig.buffer), 0);
  EXPECT_EQ(rig.row_text(14, 47, 68), "Program error at 00000");
  EXPECT_EQ(view->cells(0)->pulses(), 25);
  EXPECT_EQ(rig.row_text(15, 47, 62), "Program OK !    ");
}

// The part's own rules, not the driver's: a supply above the M27C4002's 6.0-6.5 V
// while a pulse lasts, and a 26th pulse on one word, are breaches.
TEST(Eprom16Rows, TheM27C4002TakesItsSupplyWindowAndPulseCountAsRules) {
  struct Case {
    int vcpno, bound;
    const char* chips;
    sim::Rule rule;
    const char* pin;
  } cases[] = {
      {5, 25, "eprom16", sim::Rule::PulseLevelHigh, "VCC (socket pin 40)"},  // 6.52 V
      {4, 50, "eprom16:eprom+pulses=30,eprom,eprom,eprom", sim::Rule::TooManyPulses, "address 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    RowSetting r = row_setting(0, 0);
    r.setting.vcpno = c.vcpno;
    r.setting.pulse_bound = c.bound;
    RowRig rig;
    rig.plug(sim::chips::make_eprom16_gang(*sim::chips::eprom16_part("M27C4002"), c.chips), c.chips);
    rig.load(std::vector<std::uint8_t>(2, 0x00));
    rig.engine.progop('Y', r.setting, {0, 0, 0, 0x40000}, rig.buffer);
    const std::vector<sim::Breach> breaches = rig.programmer.breaches().take();
    // The assertion has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(breaches.empty());
    EXPECT_EQ(breaches.front().rule, c.rule);
    EXPECT_EQ(breaches.front().pin, c.pin);
    // Breaches number the sockets from 1, while cells() and the screen rows count from 0.
    EXPECT_EQ(breaches.front().part, "socket 1");
  }
}

}  // namespace
