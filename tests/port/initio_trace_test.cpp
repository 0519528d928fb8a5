// initio of one deliverable of every variant and of every single-deliverable form.
#include <gtest/gtest.h>

#include <functional>

#include "support/trace_bench.hpp"

namespace {

using namespace port_test;

// other1 before initio: LED on (bit 3) with bits 2, 5 set.
constexpr std::uint8_t kOther1 = 0x2C;

struct InitioCase {
  const char* name;  // what the case shows
  const char* deliverable;
  std::function<void(port::Port&)> setup;
  Accesses expected;
};

void kind(port::Port& p, std::uint16_t programmer) { p.edition.PROGRAMMER = programmer; }

Accesses groups() {
  auto a = base_initio();
  a.resize(15);
  return a;
}

Accesses dram_simm(std::uint8_t f5) {
  return groups() + Accesses{W(0xED, 0), W(0xEE, 0), W(0xE5, 0), W(0xE6, 0), W(0xE7, 0),
                                W(0xF5, f5), W(0xEF, 0)};
}

Accesses eprom_27c800() {
  auto a = base_initio(0xFD);
  a.insert(a.end() - 1, W(0xF7, 0));
  return a;
}

Accesses pic17c75x() {
  return groups() + Accesses{W(0xEC, 0), W(0xF5, 0), W(0xED, 0), W(0xEE, 0),
                                W(0xF7, kOther1 | 0xD0), W(0xE5, 0), W(0xE6, 0), W(0xE7, 0)};
}

std::vector<InitioCase> cases() {
  const auto base = base_initio();
  const auto none = [](port::Port&) {};
  return {
      {"Base", "gal16v8-pld", none, base},
      {"LedKept", "peel22cv10", none, base + Accesses{W(0xF7, 0x08)}},
      {"Other1Unchanged", "hc711-mcu", none, base + Accesses{W(0xF7, kOther1)}},
      {"RegistersShort", "cpld-mach5", none, base + Accesses{W(0xF6, 0x80), W(0x01, 0), W(0x02, 0)}},
      {"RegistersFull", "flash-28f400", none, base + Accesses{W(0xF7, 0x08)} + kind2_block()},
      {"RegistersFullThenEF", "max5000-cpld", none,
       base + Accesses{W(0xF7, 0x08)} + kind2_block() + Accesses{W(0xEF, 0)}},
      {"Cy7c370LedLast", "cy7c370-cpld", none,
       base + Accesses{W(0xF6, 0x80)} + registers_zero() + Accesses{W(0xF7, 0x08)}},
      {"RegistersNoF6", "cy7c361-pld", none, base + registers_zero() + Accesses{W(0x06, 0xFF)}},
      {"RegistersNoF6With87c51LedOff", "87c51-mcu", none,
       base + Accesses{W(0xF7, 0)} + registers_zero() + Accesses{W(0x06, 0xFF)}},
      {"RegistersUnconditional", "87c196-mcu", none,
       base + Accesses{W(0xF6, 0x80)} + registers_zero() + Accesses{W(0x06, 0xFF)}},
      {"Kind2OnlyOnKind1", "pic16-mcu", none, base},
      {"Kind2OnlyOnKind2", "mc68701-mcu", [](port::Port& p) { kind(p, 2); }, base + kind2_block()},
      {"Kind2OnlyLedKept", "upd75p-mcu", [](port::Port& p) { kind(p, 2); },
       base + Accesses{W(0xF7, 0x08)} + kind2_block()},
      {"PlsiTestsComputerThree", "plsi-cpld", [](port::Port& p) { p.edition.Computer = 3; },
       base + kind2_block()},
      {"PlsiIgnoresProgrammerTwo", "plsi-cpld", [](port::Port& p) { kind(p, 2); }, base},
      {"DramKind1", "dram-simm-test", none,
       dram_simm(0) + Accesses{W(0xF7, 0x08), W(0xF6, 0)}},
      {"DramKind2", "dram-simm-test", [](port::Port& p) { kind(p, 2); },
       dram_simm(1) + Accesses{W(0xF7, 0x08)} + kind2_block()},
      {"ResetFirstAlways", "82hs-prom", none, Accesses{D(0)} + base},
      {"ResetFirstKind2Block", "82hs-prom", [](port::Port& p) { kind(p, 2); },
       Accesses{D(0)} + base + kind2_block()},
      {"Tms370Kind1", "tms370-mcu", [](port::Port& p) { p.io.set_shadow(0x01, 0x21); },
       base + Accesses{W(0xF7, kOther1), W(0xF6, 0x80), W(0x01, 0x21), W(0x02, 0)}},
      {"Tms370Kind3Resets", "tms370-mcu", [](port::Port& p) { kind(p, 3); },
       Accesses{D(0)} + base + Accesses{W(0xF7, kOther1), W(0xF6, 0x80), W(0x01, 0), W(0x02, 0)}},
      {"Nm95Kind2", "nm95-eeprom", [](port::Port& p) { kind(p, 2); },
       Accesses{D(0)} + base + Accesses{W(0xF7, 0), W(0xF6, 0x80), W(0x01, 0), W(0x02, 0)}},
      {"Flash29f1610", "flash-29f1610", none, base + Accesses{W(0xF7, kOther1)} + register_block()},
      {"Eeprom28c256", "eeprom-28c256", none,
       base + Accesses{W(0xF7, 0x08), W(0xF6, 0x80), W(0x01, 0), W(0x02, 0)}},
      {"Eprom27c512LaterModel", "eprom-27c512", none, base + Accesses{W(0xF7, 0xC8)}},
      {"Eprom27c512EarlierModel", "eprom-27c512", [](port::Port& p) { p.io.is_tm300 = 1; },
       base + Accesses{W(0xF7, 0x08)}},
      {"Hc705k1", "hc705k1-mcu", none, base + Accesses{W(0xF7, kOther1 | 0x80)}},
      {"Hc705bd3", "hc705bd3-mcu", none, base + Accesses{W(0xF7, kOther1 | 0x40)}},
      {"Eprom27c800Pin18Low", "27c800-eprom", none, eprom_27c800()},
      {"Pic17c4x", "pic17c4x-mcu", [](port::Port& p) { kind(p, 2); },
       base + Accesses{W(0xF7, kOther1), W(0xE3, 0xE0), W(0xE2, 0xCE)} + kind2_block()},
      {"Pz5032Card", "pz5032-cpld", none, base + Accesses{W(0xF7, 0)}},
      {"Pz5032PrinterPortRightAdaptor", "pz5032-cpld", [](port::Port& p) { p.edition.mach_kind = 0; },
       base + Accesses{W(0xF7, 0), W(0xF6, 0x80)} + registers_zero()},
      {"Pz5032PrinterPortWrongAdaptor", "pz5032-cpld",
       [](port::Port& p) {
         p.edition.mach_kind = 0;
         p.io.pac_wrong_at_start = true;
       },
       base + Accesses{W(0xF7, 0), W(0xF6, 0x80)} + register_block() + registers_zero()},
      {"Pic17c75xKind1", "pic-17c75x", none, pic17c75x()},
      {"Pic17c75xPackage40", "pic-17c75x",
       [](port::Port& p) {
         kind(p, 2);
         p.pins.package_code = 0x40;
       },
       pic17c75x() + kind2_block() +
           Accesses{W(0xE3, 0x40), W(0xE2, 0x0C), W(0x01, 0x0C), W(0xEF, 0x30)}},
      {"Pic17c75xPackage12", "pic-17c75x", [](port::Port& p) { p.pins.package_code = 0x12; },
       pic17c75x() + Accesses{W(0xF6, 0x88)}},
  };
}

class Initio : public ::testing::TestWithParam<InitioCase> {};

TEST_P(Initio, WritesTheIdleSequence) {
  const InitioCase& c = GetParam();
  SimBench bench{c.deliverable};
  auto& p = bench.port;
  ASSERT_TRUE(p);
  p->io.set_shadow(0xF7, kOther1);
  c.setup(*p);
  p->pins.initio();
  EXPECT_EQ(bench.take(), c.expected);
  // Every TTL pin high, no supply, no programming voltage.
  for (std::uint8_t code : {0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE}) EXPECT_EQ(*p->io.shadow(code), 0) << int(code);
}

INSTANTIATE_TEST_SUITE_P(Variants, Initio, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InitioState, KindTwoIdleOfF6IsWrittenWithoutItsShadow) {
  SimBench bench{"flash-28f400"};
  auto& p = bench.port;
  p->io.set_shadow(0xF6, 0x33);
  p->pins.initio();
  EXPECT_EQ(*p->io.shadow(0xF6), 0);
  EXPECT_EQ(*p->io.shadow(0x01), 0);
  EXPECT_EQ(bench.sim.latch(0xF6), 0x80);
}

TEST(InitioState, DefioWaitsHalfASecondWhereTheDeliverableDoes) {
  for (auto [name, wait] : {std::pair{"eprom-27c512", 500'000'000u}, {"hd6475208-mcu", 500'000'000u},
                            {"gal16v8-pld", 0u}}) {
    SimBench bench{name};
    const std::uint64_t start = bench.now();
    bench.port->pins.defio();
    EXPECT_GE(bench.first_transfer_ns() - start, wait) << name;
    EXPECT_LT(bench.first_transfer_ns() - start, wait + 1'000'000) << name;
    EXPECT_EQ(bench.take().front(), W(0xE0, 0xFF)) << name;
  }
}

}  // namespace
