#include <gtest/gtest.h>

#include <string>

#include "sim/chips/fuse_link.hpp"

namespace {

using sim::chips::make_fuse_link_part;

TEST(FuseLinkPart, DescriptionsMakeTheirFormsWithTheirFaults) {
  std::string error;
  for (const char* name : {"phd48n22", "pal16l8d", "pal20l8d", "ticpal16l8"}) {
    auto part = make_fuse_link_part(name, error);
    ASSERT_TRUE(part) << name << ": " << error;
    EXPECT_FALSE(part->blown(0));
    EXPECT_FALSE(part->secured());
  }
  EXPECT_EQ(make_fuse_link_part("pal20l8d", error)->fuse_count(), 2560);
  auto programmed = make_fuse_link_part("phd48n22:programmed+secured", error);
  ASSERT_TRUE(programmed) << error;
  EXPECT_TRUE(programmed->blown(7007));
  EXPECT_TRUE(programmed->secured());
}

TEST(FuseLinkPart, RefusesWhatItCannotBe) {
  const char* bad[] = {"pal22v10", "pal16l8d:erased", "pal16l8d:blank+stuck=64.0", "pal16l8d:blank+weak=1",
                       "ticpal16l8:blank+id=12", "phd48n22:blank+pulses=0", "phd48n22:blank+colour=red",
                       "phd48n22:blank,blank"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(make_fuse_link_part(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
