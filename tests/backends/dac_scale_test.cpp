// Every level a program names in volts, as its code and offset reach the simulator's
// DACs, lands within the part's window of the name (0.25 V; the A9 identification
// level 11.5 to 12.5 V).

#include <gtest/gtest.h>

#include "backends/backend.hpp"
#include "port/pin_driver_profile.hpp"
#include "program_port.hpp"

namespace {

enum class Dac { Vop, Vhh, Vcc };

struct Level {
  const char* deliverable;
  Dac dac;
  int code;
  int named_mv;  // the volts the program names the level by
  int window_mv = 250;  // how far from it the part takes it
};

constexpr Level kLevels[] = {
    // Programming levels (Vop) of the EPROM programs' tables.
    {"eprom-32pin", Dac::Vop, 125, 12500}, {"eprom-32pin", Dac::Vop, 128, 12750},
    {"eprom-32pin", Dac::Vop, 130, 13000}, {"eprom-32pin", Dac::Vop, 135, 13500},
    {"eprom-32pin", Dac::Vop, 120, 12000}, {"eprom-32pin", Dac::Vop, 50, 5000},
    {"eprom16-40pin", Dac::Vop, 123, 12500}, {"eprom16-40pin", Dac::Vop, 125, 12750},
    {"eprom16-40pin", Dac::Vop, 130, 13000}, {"eprom16-40pin", Dac::Vop, 135, 13500},
    {"cdp18u42-prom", Dac::Vop, 210, 21000}, {"cdp18u42-prom", Dac::Vop, 200, 20000},
    {"cdp18u42-prom", Dac::Vop, 50, 5000},
    // Supply levels (VCC).
    {"eprom-32pin", Dac::Vcc, 119, 4750}, {"eprom-32pin", Dac::Vcc, 125, 5000},
    {"eprom-32pin", Dac::Vcc, 132, 5250}, {"eprom-32pin", Dac::Vcc, 139, 5500},
    {"eprom-32pin", Dac::Vcc, 150, 6000}, {"eprom-32pin", Dac::Vcc, 156, 6250},
    {"eprom-32pin", Dac::Vcc, 163, 6500}, {"27c800-eprom", Dac::Vcc, 161, 6250},
    {"gal16v8-pld", Dac::Vcc, 131, 5250},  // the last step of the supply ramp
    // VHH: 12.5 V at 213, the 5 V pin of the TMS370 at 86, the A9 identification level at 200.
    {"27c800-eprom", Dac::Vhh, 213, 12500}, {"27c160-eprom", Dac::Vhh, 213, 12500},
    {"tms370-mcu", Dac::Vhh, 86, 5000}, {"cy7c27x-prom", Dac::Vhh, 200, 12000, 500},
    // The V8 parts' edit level and programming levels.
    {"gal16v8-pld", Dac::Vop, 120, 12000}, {"gal16v8-pld", Dac::Vop, 157, 15700},
    {"gal16v8-pld", Dac::Vop, 164, 16400}, {"gal16v8-pld", Dac::Vop, 145, 14500},
    {"gal20v8-pld", Dac::Vop, 155, 15500}, {"gal20v8-pld", Dac::Vop, 140, 14000},
    {"gal20v8-pld", Dac::Vop, 150, 15000},
};

TEST(DacScale, EveryNamedLevelIsInsideThePartsWindow) {
  for (const Level& l : kLevels) {
    SCOPED_TRACE(std::string(l.deliverable) + " code " + std::to_string(l.code));
    const port::VoltageProfile& v = program_port::profile(l.deliverable).pins.voltages;
    const sim::SimConfig c = backends::with_dac_offsets({}, v);
    const auto [scale, offset] = l.dac == Dac::Vop   ? std::pair{c.vop, v.vop_offset}
                                 : l.dac == Dac::Vhh ? std::pair{c.vhh, v.vhh_offset}
                                                     : std::pair{c.vcc, v.vcc_offset};
    const int mv = scale.millivolts(std::uint8_t(std::min(l.code + offset, 255)));
    EXPECT_NEAR(mv, l.named_mv, l.window_mv);
  }
}

// The Vop DAC's base is the programmer's (6, where code 0 leaves it), whatever offset a
// program writes its codes with: eprom16-40pin's offset 8 puts its "12.5V" (123) at
// 12.5 V and its "12.75V" (125) at 12.7 V, the DAC step under it; its "13.0V" and
// "13.5V" codes (130, 135) reach 13.2 and 13.7 V.
TEST(DacScale, Eprom16VppCodesLandOnTheStepsOfTheProgrammersDac) {
  const port::VoltageProfile& v = program_port::profile("eprom16-40pin").pins.voltages;
  const sim::SimConfig c = backends::with_dac_offsets({}, v);
  const struct {
    int code, mv;
  } levels[] = {{50, 5200}, {123, 12500}, {125, 12700}, {130, 13200}, {135, 13700}};
  for (const auto& l : levels)
    EXPECT_EQ(c.vop.millivolts(std::uint8_t(l.code + v.vop_offset)), l.mv) << l.code;
}

}  // namespace
