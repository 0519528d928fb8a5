// The screen-layer profiles the programs pick.
#include <gtest/gtest.h>

#include <map>

#include "catalog/deliverables.hpp"
#include "console/screen_profile.hpp"
#include "program_forms.hpp"

namespace {

using console::Family;

TEST(ScreenProfiles, EveryProgramPicksAFamily) {
  std::map<Family, int> families;
  for (std::string_view name : catalog::deliverable_names()) {
    const std::optional<console::ScreenProfile> profile = test_support::program_screen(name);
    ASSERT_TRUE(profile.has_value()) << name;
    ++families[profile->family];
  }
  EXPECT_EQ(families[Family::DirectVideo], 18);
  EXPECT_EQ(families[Family::BoxTable], 12);
  EXPECT_EQ(families[Family::Page0], 12);
  EXPECT_EQ(families[Family::BiosCursor], 61);
}

}  // namespace
