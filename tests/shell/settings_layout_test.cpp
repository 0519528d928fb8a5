#include <gtest/gtest.h>

#include "catalog/deliverables.hpp"
#include "shell/settings_layout.hpp"

namespace {

TEST(SettingsLayout, EveryDeliverableHasALayout) {
  EXPECT_EQ(catalog::deliverable_names().size(), 103u);
  for (std::string_view name : catalog::deliverable_names()) EXPECT_TRUE(shell::settings_layout_for(name)) << name;
  EXPECT_FALSE(shell::settings_layout_for("no-such-program"));
}

TEST(SettingsLayout, RememberedTypePerMakerWhereTheProgramKeepsOne) {
  EXPECT_TRUE(shell::settings_layout_for("gal16v8-pld")->type_per_maker);
  EXPECT_FALSE(shell::settings_layout_for("tms370-mcu")->type_per_maker);
  EXPECT_FALSE(shell::settings_layout_for("eprom-32pin")->type_per_maker);
}

TEST(SettingsLayout, SharedFileUseOfTheSingleExceptions) {
  const auto epx = *shell::settings_layout_for("epx780-cpld");
  EXPECT_FALSE(epx.shared_read);
  EXPECT_TRUE(epx.shared_written);
  const auto cy = *shell::settings_layout_for("cy7c370-cpld");
  EXPECT_TRUE(cy.shared_read);
  EXPECT_FALSE(cy.shared_written);
}

}  // namespace
