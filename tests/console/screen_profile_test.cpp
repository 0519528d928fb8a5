// The deliverable lookup of the screen-layer profiles.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalog/deliverables.hpp"
#include "console/screen_profile.hpp"

namespace {

using console::Family;

TEST(ScreenProfileFor, EveryDeliverableHasAFamilyUnknownNamesNone) {
  const auto names = catalog::deliverable_names();
  std::map<Family, int> families;
  for (std::string_view name : names) {
    auto profile = console::screen_profile_for(name);
    ASSERT_TRUE(profile.has_value()) << name;
    ++families[profile->family];
  }
  EXPECT_EQ(families[Family::DirectVideo], 18);
  EXPECT_EQ(families[Family::BoxTable], 12);
  EXPECT_EQ(families[Family::Page0], 12);
  EXPECT_EQ(families[Family::BiosCursor], 61);
  EXPECT_FALSE(console::screen_profile_for("gal16v8").has_value());
  EXPECT_FALSE(console::screen_profile_for("").has_value());
}

TEST(ScreenProfileFor, EveryNameInTheDifferenceTablesIsADeliverable) {
  for (std::string_view name : console::profile_table_names()) EXPECT_TRUE(catalog::is_deliverable(name)) << name;
}

}  // namespace
