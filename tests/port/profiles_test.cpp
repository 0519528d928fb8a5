/*
 * Looks up profiles and edition blocks by deliverable name and checks them against expected
 * values. A name resolves to a profile, from which a port can be created, and for some names to an
 * edition block as well. Lookups that can fail return an empty result, so the tests check for
 * presence before or apart from the contents.
 */
#include <gtest/gtest.h>

#include "catalog/deliverables.hpp"
#include "port/port.hpp"
#include "support/recording_bus.hpp"

namespace {

TEST(Profiles, EveryDeliverableHasOne) {
  for (std::string_view name : catalog::deliverable_names()) {
    EXPECT_TRUE(port::port_profile(name)) << name;
  }
  // A near miss of a real name, "gal16v8-pld", must not match: the lookup takes whole names, not
  // prefixes.
  EXPECT_FALSE(port::port_profile("gal16v8"));
  port_test::RecordingBus bus;
  EXPECT_EQ(port::Port::create("no-such-program", bus), nullptr);
}

TEST(Profiles, TwoProgramsInOneProcessKeepTheirOwnState) {
  port_test::RecordingBus bus_a, bus_b;
  auto a = port::Port::create("gal16v8-pld", bus_a);
  auto b = port::Port::create("gal16v8-pld", bus_b);
  a->pins.ledon();
  EXPECT_EQ(*a->io.shadow(0xF7), 0x08);
  EXPECT_EQ(*b->io.shadow(0xF7), 0x00);
  EXPECT_TRUE(bus_b.transfers.empty());
}

TEST(EditionBlock, ThirtyDeliverablesKeepOne) {
  int count = 0;
  // Each lookup result converts to 1 when a block is present and 0 when it is not, so the sum
  // counts the deliverables that have one.
  for (std::string_view name : catalog::deliverable_names()) count += bool(port::edition_block(name));
  EXPECT_EQ(count, 30);
}

TEST(EditionBlock, StoredValues) {
  const struct {
    const char* deliverable;
    std::uint8_t layout;
    const char* version;
  } cases[] = {
      {"tms370-mcu", 1, "V3.00"},    {"pic12c5xx-mcu", 1, "V3.03"}, {"max5000-cpld", 2, "V3.37"},
      {"tms320e-dsp", 2, "V3.20"},   {"x2212-novram", 2, "V3.15"},  {"dram-simm-test", 3, "V3.25"},
      {"ticpal16l8", 3, "V3.28"},    {"pz5032-cpld", 4, "V3.02"},   {"cop87l-mcu", 5, "V3.02"},
  };
  for (const auto& c : cases) {
    const auto block = port::edition_block(c.deliverable);
    // ASSERT rather than EXPECT, because the lines below dereference the block.
    ASSERT_TRUE(block) << c.deliverable;
    EXPECT_EQ(block->layout, c.layout) << c.deliverable;
    EXPECT_EQ(block->Version, c.version) << c.deliverable;
    EXPECT_EQ(block->DEBUG_MODE, 0);
    EXPECT_EQ(block->Cooperation, 1);
    EXPECT_EQ(block->Computer, 1);
    EXPECT_EQ(block->PROGRAMMER, 1);
    EXPECT_EQ(block->tick.CMPMFG, 0);
  }
}

TEST(EditionBlock, WordsByLayout) {
  // Two blocks of the same layout that differ in attribute order: the order cannot be derived from
  // the layout number.
  const auto l2a = *port::edition_block("plv5000-pld");
  const auto l2b = *port::edition_block("upd75p-mcu");
  EXPECT_EQ(l2a.attribute_order, port::AttributeOrder::F1First);
  EXPECT_EQ(l2b.attribute_order, port::AttributeOrder::AttributesFirst);
  EXPECT_EQ(l2a.MachineType, 2);
  EXPECT_EQ(l2a.PortType, 2);
  EXPECT_EQ(l2a.NORMAL, 0x07);
  EXPECT_EQ(l2a.FINVERSE, 0xF0);
  EXPECT_EQ(l2a.tick.FACT, port::stored_factors(port::FactorSet::AllOnes));

  const auto l3 = *port::edition_block("hd63701-mcu");
  EXPECT_TRUE(l3.has_key_table());
  EXPECT_EQ(l3.key_tab(), (std::array<std::uint16_t, 11>{0x4700, 0x4F00, 0x4B00, 0x4D00, 0x4800, 0x5000,
                                                         0x4900, 0x5100, 0x5300, 0x5200, 0x3B00}));
  EXPECT_EQ(l3.ColorSet[4], 0x001F);
  EXPECT_EQ(l3.ColorSet[12], 0x007E);
  EXPECT_EQ(l3.tick.FACT, port::stored_factors(port::FactorSet::CountOnly));

  const auto l4 = *port::edition_block("pz5032-cpld");
  EXPECT_EQ(l4.ioadrno, 14);
  // `ioadrno` is an index into `iotab`, not an address: entry 14 holds 2E0h.
  EXPECT_EQ(l4.iotab[l4.ioadrno], 0x2E0);
  EXPECT_EQ(l4.iotab[16], 0);
  EXPECT_EQ(l4.mach_kind, 2);
  EXPECT_EQ(l4.edition, 0);

  // Without an edition block the stored words still exist, marked by layout 0, and carry the delay
  // factors. Code that needs just the factors can therefore use `stored_words` for either kind.
  const auto none = *port::stored_words("gal16v8-pld");
  EXPECT_EQ(none.layout, 0);
  EXPECT_FALSE(port::edition_block("gal16v8-pld"));
  EXPECT_EQ(none.tick.FACT, port::stored_factors(port::FactorSet::Reference));
}

}  // namespace
