// Every program's family sets its port profile: the edition blocks it keeps and the
// words of each layout, as the registry holds them.
#include <gtest/gtest.h>

#include "catalog/deliverables.hpp"
#include "programs/registry.hpp"

namespace {

const port::PortProfile& port_of(std::string_view program) { return programs::profile_for(program)->port; }

// A program whose family set no port profile would start with no initio at all.
TEST(PortProfile, EveryProgramsFamilySetsOne) {
  for (std::string_view name : catalog::deliverable_names()) {
    ASSERT_TRUE(programs::profile_for(name)) << name;
    EXPECT_FALSE(port_of(name).pins.initio.empty()) << name;
    EXPECT_FALSE(port_of(name).pins.disvcc.empty()) << name;
  }
}

TEST(EditionBlock, ThirtyProgramsKeepOne) {
  int count = 0;
  for (std::string_view name : catalog::deliverable_names()) count += port_of(name).words.layout != 0;
  EXPECT_EQ(count, 30);
}

TEST(EditionBlock, StoredValues) {
  const struct {
    const char* program;
    std::uint8_t layout;
    const char* version;
  } cases[] = {
      {"tms370-mcu", 1, "V3.00"},    {"pic12c5xx-mcu", 1, "V3.03"}, {"max5000-cpld", 2, "V3.37"},
      {"tms320e-dsp", 2, "V3.20"},   {"x2212-novram", 2, "V3.15"},  {"dram-simm-test", 3, "V3.25"},
      {"ticpal16l8", 3, "V3.28"},    {"pz5032-cpld", 4, "V3.02"},   {"cop87l-mcu", 5, "V3.02"},
  };
  for (const auto& c : cases) {
    const port::EditionBlock block = port_of(c.program).stored_words();
    EXPECT_EQ(block.layout, c.layout) << c.program;
    EXPECT_EQ(block.Version, c.version) << c.program;
    EXPECT_EQ(block.DEBUG_MODE, 0);
    EXPECT_EQ(block.Cooperation, 1);
    EXPECT_EQ(block.Computer, 1);
    EXPECT_EQ(block.PROGRAMMER, 1);
    EXPECT_EQ(block.tick.CMPMFG, 0);
  }
}

TEST(EditionBlock, WordsByLayout) {
  const auto l2a = port_of("plv5000-pld").stored_words();
  const auto l2b = port_of("upd75p-mcu").stored_words();
  EXPECT_EQ(l2a.attribute_order, port::AttributeOrder::F1First);
  EXPECT_EQ(l2b.attribute_order, port::AttributeOrder::AttributesFirst);
  EXPECT_EQ(l2a.MachineType, 2);
  EXPECT_EQ(l2a.PortType, 2);
  EXPECT_EQ(l2a.NORMAL, 0x07);
  EXPECT_EQ(l2a.FINVERSE, 0xF0);
  EXPECT_EQ(l2a.tick.FACT, port::stored_factors(port::FactorSet::AllOnes));

  const auto l3 = port_of("hd63701-mcu").stored_words();
  EXPECT_TRUE(l3.has_key_table());
  EXPECT_EQ(l3.key_tab(), (std::array<std::uint16_t, 11>{0x4700, 0x4F00, 0x4B00, 0x4D00, 0x4800, 0x5000,
                                                         0x4900, 0x5100, 0x5300, 0x5200, 0x3B00}));
  EXPECT_EQ(l3.ColorSet[4], 0x001F);
  EXPECT_EQ(l3.ColorSet[12], 0x007E);
  EXPECT_EQ(l3.tick.FACT, port::stored_factors(port::FactorSet::CountOnly));

  const auto l4 = port_of("pz5032-cpld").stored_words();
  EXPECT_EQ(l4.ioadrno, 14);
  EXPECT_EQ(l4.iotab[l4.ioadrno], 0x2E0);
  EXPECT_EQ(l4.iotab[16], 0);
  EXPECT_EQ(l4.mach_kind, 2);
  EXPECT_EQ(l4.edition, 0);

  const auto none = port_of("gal16v8-pld").stored_words();
  EXPECT_EQ(none.layout, 0);
  EXPECT_TRUE(none.Version.empty());
  EXPECT_EQ(none.tick.FACT, port::stored_factors(port::FactorSet::Reference));
}

}  // namespace
