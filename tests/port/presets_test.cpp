/*
 * Builds port layers from profiles over recording buses and checks what each starts with: its
 * shadows, its delay factors and its edition words. Nothing here needs the simulated programmer,
 * since no read has to be answered by a part.
 */
#include <gtest/gtest.h>

#include "port/port.hpp"
#include "support/recording_bus.hpp"

namespace {

TEST(PortLayer, TwoLayersInOneProcessKeepTheirOwnState) {
  port_test::RecordingBus bus_a, bus_b;
  port::Port a(port::reference_port(), bus_a);
  port::Port b(port::reference_port(), bus_b);
  a.pins.ledon();
  EXPECT_EQ(*a.io.shadow(0xF7), 0x08);
  EXPECT_EQ(*b.io.shadow(0xF7), 0x00);
  // Shadows alone would not catch a layer that wrote through the other's bus, so the second bus
  // must have seen no transfer at all.
  EXPECT_TRUE(bus_b.transfers.empty());
}

// The layer starts from the block with the factors its delay set stores.
TEST(PortLayer, StartsWithTheStoredFactorsOfItsDelaySet) {
  const struct {
    port::PortProfile profile;
    port::FactorSet stored;
  } cases[] = {
      {port::plain_port(), port::FactorSet::CountOnly},
      {port::reference_port(), port::FactorSet::Reference},
      {port::edition2_port("V3.37"), port::FactorSet::AllOnes},
  };
  for (const auto& c : cases) {
    port_test::RecordingBus bus;
    port::Port layer(c.profile, bus);
    // The factors are checked twice: in the running layer, and below in the profile's stored words
    // it was built from.
    EXPECT_EQ(layer.edition.tick.FACT, port::stored_factors(c.stored));
    EXPECT_EQ(c.profile.stored_words().tick.FACT, port::stored_factors(c.stored));
  }
}

TEST(EditionWords, LayoutVersionAndOrderOverThePlainCardsWords) {
  const port::EditionBlock block = port::edition_words(2, "V3.25", port::AttributeOrder::AttributesFirst);
  EXPECT_EQ(block.layout, 2);
  EXPECT_EQ(block.Version, "V3.25");
  EXPECT_EQ(block.attribute_order, port::AttributeOrder::AttributesFirst);
  EXPECT_EQ(block.DEBUG_MODE, 0);
  EXPECT_EQ(block.Cooperation, 1);
  EXPECT_EQ(block.Computer, 1);
  EXPECT_EQ(block.PROGRAMMER, 1);
  EXPECT_EQ(block.MachineType, 2);
  EXPECT_EQ(block.PortType, 2);
  EXPECT_EQ(block.mach_kind, 2);
  EXPECT_EQ(block.tick.CMPMFG, 0);
}

}  // namespace
