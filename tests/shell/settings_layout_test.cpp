#include <gtest/gtest.h>

#include "catalog/deliverables.hpp"
#include "programs/registry.hpp"
#include "shell/settings_layout.hpp"

namespace {

const shell::SettingsLayout& layout_of(std::string_view deliverable) {
  return *programs::profile_for(deliverable)->settings;
}

TEST(SettingsLayout, EveryDeliverableHasALayout) {
  EXPECT_EQ(catalog::deliverable_names().size(), 103u);
  for (std::string_view name : catalog::deliverable_names()) EXPECT_TRUE(programs::profile_for(name)->settings) << name;
}

TEST(SettingsLayout, RememberedTypePerMakerWhereTheProgramKeepsOne) {
  EXPECT_TRUE(layout_of("gal16v8-pld").type_per_maker);
  EXPECT_FALSE(layout_of("tms370-mcu").type_per_maker);
  EXPECT_FALSE(layout_of("eprom-32pin").type_per_maker);
}

TEST(SettingsLayout, SharedFileUseOfTheSingleExceptions) {
  const auto& epx = layout_of("epx780-cpld");
  EXPECT_FALSE(epx.shared_read);
  EXPECT_TRUE(epx.shared_written);
  const auto& cy = layout_of("cy7c370-cpld");
  EXPECT_TRUE(cy.shared_read);
  EXPECT_FALSE(cy.shared_written);
}

}  // namespace
