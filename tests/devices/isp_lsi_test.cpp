// The ISP engine and the lsi programs' protocol against the simulated pLSI and ispLSI
// parts: the signature fields and the ramps of the VIEP code, round trips on both types
// of each pair, the two identifications with their refusals, codes without a table
// entry refused before anything is erased, a fuse that will not program reported at
// its row and column, the security cell, and a part that programs only at the levels of
// its VIEP code.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cpld_isp/isp_port.hpp"
#include "cpld_isp/signature.hpp"
#include "device_rig.hpp"
#include "lsi/module.hpp"
#include "lsi/port_profile.hpp"
#include "lsi/protocol.hpp"
#include "plsi/port_profile.hpp"
#include "sim/chips/cpld-jedec/isp_lsi.hpp"

namespace {

using lsi::kFuseError;
using lsi::kIdRefused;
using lsi::kOk;

TEST(IspSignature, FieldsDecodeInEachFormat) {
  // Format 0: select 00h, algorithm 5, device C0h, maker A1h, verify 1, erase 3, program 3, VIEP 16, VIEV 2.
  const auto part = sim::chips::isp_part("plsi1016");
  ASSERT_TRUE(part);
  sim::chips::IspPart p = *part;
  p.codes.viev = 2;
  const auto pack = [](const std::vector<bool>& bits) {
    std::vector<std::uint8_t> bytes((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
      if (bits[i]) bytes[i / 8] = std::uint8_t(bytes[i / 8] | 1u << (i % 8));
    return bytes;
  };
  EXPECT_EQ(cpld_isp::decode_signature(pack(sim::chips::isp_signature_bits(p)), 0, true),
            (cpld_isp::IspSignature{0x00, 5, 0xC0, 0xA1, 1, 3, 3, 16, 2}));
  // Format 2: algorithm 21 reads as 37; the select follows the device ID; the maker the kind.
  sim::chips::IspPart f2 = *sim::chips::isp_part("plsi2032");
  f2.codes.algorithm = 21;
  f2.codes.device_id = 0xBE;
  const cpld_isp::IspSignature s = cpld_isp::decode_signature(pack(sim::chips::isp_signature_bits(f2)), 2, true);
  EXPECT_EQ(s.algorithm, 37);
  EXPECT_EQ(s.program_select, 0x00);
  EXPECT_EQ(s.manufacturer, 0xA1);
  EXPECT_EQ(s.viep, 16);
  f2.codes.device_id = 0xBD;
  EXPECT_EQ(cpld_isp::decode_signature(pack(sim::chips::isp_signature_bits(f2)), 2, false).program_select, 0xFF);
  EXPECT_EQ(cpld_isp::decode_signature(pack(sim::chips::isp_signature_bits(f2)), 2, false).manufacturer, 0xFF);
}

TEST(IspSignature, RampsEndAtTheLevelsOfTheViepCode) {
  std::vector<std::uint16_t> vop;
  for (int v = 122; v <= 151; ++v) vop.push_back(std::uint16_t(v));
  vop.push_back(151);
  vop.push_back(150);
  EXPECT_EQ(cpld_isp::ramp_levels(122, *cpld_isp::vop_level(20), 1), vop);
  EXPECT_EQ(cpld_isp::ramp_levels(122, *cpld_isp::vop_level(6), 1), (std::vector<std::uint16_t>{81, 80}));
  const std::vector<std::uint16_t> vhh = cpld_isp::ramp_levels(203, *cpld_isp::vhh_level(20), 2);
  EXPECT_EQ(vhh.front(), 203);
  EXPECT_EQ(vhh[1], 205);
  EXPECT_EQ(std::vector<std::uint16_t>(vhh.end() - 3, vhh.end()), (std::vector<std::uint16_t>{251, 251, 251}));
  EXPECT_EQ(cpld_isp::vhh_level(25), 250);
  EXPECT_FALSE(cpld_isp::vop_level(31));
  EXPECT_FALSE(cpld_isp::vhh_level(31));
}

struct Rig : device_rig::Rig {
  Rig(const char* deliverable, int type, const std::string& description)
      : device_rig::Rig(deliverable, {.part = description, .port_profile = lsi::port_profile()}),
        program(*lsi::lsi_program(deliverable)),
        protocol(*port, program, type) {
    protocol.notice = [this](const char* text) { notices.push_back(text); };
  }
  std::uint32_t fuses() const { return protocol.geometry().fuses(); }

  const lsi::LsiProgram& program;
  lsi::LsiProtocol protocol;
  sim::chips::IspChip* chip = part_as<sim::chips::IspChip>();
  std::vector<std::string> notices;
};

std::vector<std::uint8_t> random_map(std::uint32_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> map(n);
  for (auto& c : map) c = random() & 1 ? '1' : '0';
  return map;
}

TEST(LsiProtocol, EveryOperationRoundTripsOnBothTypesOfThePairs) {
  struct Case {
    const char* deliverable;
    int type;
    const char* part;
  };
  for (const Case& c : {Case{"lsi1000-cpld", 0, "plsi1016"}, Case{"lsi1000-cpld", 1, "isplsi1016"},
                        Case{"lsi2000-cpld", 0, "plsi1024"}, Case{"lsi3000-cpld", 1, "isplsi1032"}}) {
    SCOPED_TRACE(c.part);
    Rig rig(c.deliverable, c.type, c.part);
    const lsi::Geometry g = rig.protocol.geometry();
    const std::vector<std::uint8_t> map = random_map(rig.fuses(), 3);
    ASSERT_EQ(rig.protocol.progop_plsi(map), kOk);
    EXPECT_FALSE(rig.chip->powered());
    for (std::uint32_t n = 0; n < rig.fuses(); ++n)
      ASSERT_EQ(rig.chip->fuse(int(n) / g.length(), int(n) % g.length()), map[n] == '1') << "fuse " << n;
    EXPECT_EQ(rig.chip->program_pulses(), 2 * g.rows);
    EXPECT_EQ(rig.protocol.verifyop_plsi(map), kOk);
    std::vector<std::uint8_t> work(rig.fuses(), 'x');
    EXPECT_EQ(rig.protocol.readop_plsi(work), kOk);
    EXPECT_EQ(work, map);
    std::vector<std::uint8_t> blank(rig.fuses(), '1');
    ASSERT_EQ(rig.protocol.blankop_plsi(blank), kFuseError);
    const std::uint32_t first_zero = std::uint32_t(std::find(map.begin(), map.end(), '0') - map.begin());
    EXPECT_EQ(rig.protocol.failure(), (lsi::LsiFailure{int(first_zero) / g.length(), int(first_zero) % g.length()}));
    EXPECT_EQ(rig.protocol.eraseop_plsi(), kOk);
    EXPECT_EQ(rig.protocol.blankop_plsi(blank), kOk);
    EXPECT_TRUE(rig.notices.empty());
  }
}

TEST(LsiProtocol, ThePlsiAlgorithmChoosesTheAttemptAndItsSelector) {
  struct Case {
    const char* algo;
    int code, selector;
  };
  for (const Case& c : {Case{"21", kOk, 533}, Case{"37", kOk, 333}, Case{"5", kOk, 555}, Case{"9", kIdRefused, 0}}) {
    SCOPED_TRACE(c.algo);
    Rig rig("lsi1000-cpld", 0, std::string("plsi1016:blank+algo=") + c.algo);
    std::vector<std::uint8_t> work(rig.fuses(), '0');
    EXPECT_EQ(rig.protocol.readop_plsi(work), c.code);
    if (c.code == kOk) EXPECT_EQ(rig.protocol.selector(), c.selector);
    else EXPECT_EQ(rig.notices, std::vector<std::string>{"Algorithm code Error"});
    EXPECT_FALSE(rig.chip->powered());
  }
}

TEST(LsiProtocol, IdentificationRefusalsNameWhatDiffered) {
  struct Case {
    int type;
    const char* part;
    const char* notice;
  };
  for (const Case& c : {Case{0, "plsi1016:blank+mfr=55", "Manufacturer's ID error"},
                        Case{0, "plsi1016:blank+devid=C3", "Device error"},
                        Case{0, "plsi1016:blank+mfr=55+devid=C3", "Manufacturer's ID & Device error"},
                        Case{1, "isplsi1016:blank+id=07", "8 bit ID code error"},
                        Case{0, "plsi1016:programmed+viep=31", "Electronic ID Error!"},
                        Case{0, "plsi1016:programmed+program=14", "Electronic ID Error!"}}) {
    SCOPED_TRACE(c.part);
    Rig rig("lsi1000-cpld", c.type, c.part);
    const std::vector<std::uint8_t> map(rig.fuses(), '1');
    EXPECT_EQ(rig.protocol.progop_plsi(map), kIdRefused);
    EXPECT_EQ(rig.notices, std::vector<std::string>{c.notice});
    // Nothing erased or programmed.
    EXPECT_EQ(rig.chip->erase_pulses() + rig.chip->program_pulses(), 0);
    EXPECT_FALSE(rig.chip->powered());
  }
  // An ispLSI with the right identification byte passes whatever its signature says.
  Rig any("lsi1000-cpld", 1, "isplsi1016:blank+select=00+mfr=00");
  std::vector<std::uint8_t> work(any.fuses(), '0');
  EXPECT_EQ(any.protocol.readop_plsi(work), kOk);
}

TEST(LsiProtocol, AFuseThatWillNotProgramFailsVerifyAtItsRowAndFullColumn) {
  Rig rig("lsi1000-cpld", 1, "isplsi1016:blank+stuck=5.100");
  const std::vector<std::uint8_t> map(rig.fuses(), '0');
  ASSERT_EQ(rig.protocol.progop_plsi(map), kOk);
  EXPECT_EQ(rig.protocol.verifyop_plsi(map), kFuseError);
  EXPECT_EQ(rig.protocol.failure(), (lsi::LsiFailure{5, 100}));
  EXPECT_FALSE(rig.chip->powered());
}

TEST(LsiProtocol, TheSecurityCellMakesTheNextVerifyFail) {
  Rig rig("lsi3000-cpld", 0, "plsi1032");
  const std::vector<std::uint8_t> map = random_map(rig.fuses(), 9);
  ASSERT_EQ(rig.protocol.progop_plsi(map), kOk);
  EXPECT_EQ(rig.protocol.securityop_plsi(), kOk);
  EXPECT_TRUE(rig.chip->secured());
  EXPECT_GE(rig.protocol.verifyop_plsi(map), kFuseError);
  EXPECT_EQ(rig.protocol.eraseop_plsi(), kOk);
  EXPECT_FALSE(rig.chip->secured());
}

// The part itself: a pLSI whose signature asks for the high-voltage levels programs
// nothing without them and tells the breach; at VCC alone an ispLSI programs.
TEST(IspPart, APlsiProgramsOnlyAtTheLevelsOfItsViepCode) {
  for (const char* model : {"plsi1016", "isplsi1016"}) {
    SCOPED_TRACE(model);
    std::string error;
    auto part = sim::chips::make_isp(model, sim::chips::kIspRangeWiring, error);
    ASSERT_TRUE(part) << error;
    device_rig::Rig rig("plsi-cpld", {.model = std::move(part), .port_profile = plsi::port_profile()});
    sim::chips::IspChip* chip = rig.part_as<sim::chips::IspChip>();
    sim::SimulatedProgrammer& programmer = rig.programmer;
    port::Port* port = rig.port.get();
    using port::ttl_pin;
    cpld_isp::IspPort isp(port->lines, {ttl_pin(9), ttl_pin(8), ttl_pin(7), ttl_pin(21)});
    for (int pin : {7, 8, 9}) port->lines.lower(ttl_pin(pin));
    port->lines.raise(ttl_pin(34));
    port->lines.raise(port::LatchLine{0xED, 0x04});
    for (int code = 51; code < 125; code += 2) port->pins.setvcc(std::uint16_t(code));
    port->delays.waitms(20);
    EXPECT_EQ(isp.read_id(), 0x01);
    isp.state0();
    isp.row_select(3, 96);
    isp.shift_in(80, [](int c) { return c != 7; });
    const bool plsi = model[0] == 'p';
    isp.execute(7, [&] { port->delays.waitms(plsi ? 10 : 80); });
    port->pins.initio();
    EXPECT_EQ(chip->fuse(3, 7), plsi);
    EXPECT_EQ(chip->program_pulses(), plsi ? 0 : 1);
    const std::vector<sim::Breach> breaches = programmer.breaches().take();
    if (plsi) {
      ASSERT_FALSE(breaches.empty());
      EXPECT_EQ(breaches.front().rule, sim::Rule::PulseLevelLow);
      EXPECT_EQ(breaches.front().pin, "Vop");
    } else {
      EXPECT_TRUE(breaches.empty()) << programmer.breaches().report();
    }
  }
}

}  // namespace

namespace {

TEST(LsiJedec, TheReaderFillsFirstAndStoresNothingPastTheFuseCount) {
  const lsi::LsiTypeRow& row = lsi::type_row(*lsi::lsi_program("lsi1000-cpld"), 0);
  struct Case {
    const char* text;
    char first, last;  // fuse 0 and fuse 15359
  };
  for (const Case& c : {Case{"\x02\nQF15360*\nC0000*\n\x03", '0', '0'}, Case{"\x02\nQF15360*\nF1*\n\x03", '1', '1'},
                        Case{"\x02\nQF15360*\nF1*\nL15358 0011*\n\x03", '1', '0'}}) {
    SCOPED_TRACE(c.text);
    std::vector<std::uint8_t> buffer(16384, 'x');
    lsi::read_jedec(row, c.text, buffer);
    EXPECT_EQ(buffer[0], c.first);
    EXPECT_EQ(buffer[15359], c.last);
    // The two digits past the count land nowhere.
    EXPECT_EQ(buffer[15360], 'x');
    EXPECT_EQ(buffer[15361], 'x');
  }
  // The writer's lines: 40 fuses under "L%05u ", 384 of them for 15360 fuses.
  std::vector<std::uint8_t> map(15360, '1');
  const std::string text = lsi::jedec_text(row, map);
  EXPECT_NE(text.find("\nL15320 " + std::string(40, '1') + "*"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = text.find("\nL"); at != std::string::npos; at = text.find("\nL", at + 1)) ++lines;
  EXPECT_EQ(lines, 384u);
}

}  // namespace
