/*
 * Makes simulated fuse parts from text descriptions and checks their fuse count, blown fuses and
 * security state. A description is a name, optionally followed by a colon, a starting state and
 * flags joined by plus signs. Two factories cover one family of names each, and make_link_part
 * takes names from both. A refused description gives an empty result and a reason in the error
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/chips/pld/addressed_fuse.hpp"
#include "sim/chips/pld/fuse_link.hpp"

namespace {

using sim::chips::make_fuse_link_part;

TEST(FuseLinkPart, DescriptionsMakeTheirFormsWithTheirFaults) {
  std::string error;
  // A name without a state makes an unprogrammed, unsecured part.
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
  // Among these are an unknown name, an unknown state, a pulse count of zero, an unknown flag, and
  // a second part after a comma: a description makes one part.
  const char* bad[] = {"pal22v10", "pal16l8d:erased", "pal16l8d:blank+stuck=64.0", "pal16l8d:blank+weak=1",
                       "ticpal16l8:blank+id=12", "phd48n22:blank+pulses=0", "phd48n22:blank+colour=red",
                       "phd48n22:blank,blank"};
  for (const char* text : bad) {
    // Declared inside the loop so that a reason left by an earlier description cannot satisfy the
    // check below.
    std::string error;
    EXPECT_FALSE(make_fuse_link_part(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace

namespace {

using sim::chips::make_addressed_fuse_part;
using sim::chips::make_link_part;

TEST(AddressedFusePart, DescriptionsMakeTheirFormsAndBothKindsComeFromOneFactory) {
  std::string error;
  const std::pair<const char*, int> forms[] = {{"pls105", 3553}, {"tib82s105", 3553}, {"plus105", 3553},
                                               {"plus405", 5410}, {"plc415", 5751},   {"plhs473", 1499},
                                               {"pls100", 1928}};
  for (const auto& [name, fuses] : forms) {
    auto part = make_addressed_fuse_part(name, error);
    ASSERT_TRUE(part) << name << ": " << error;
    EXPECT_EQ(part->fuse_count(), fuses) << name;
  }
  auto programmed = make_addressed_fuse_part("plc415:programmed+secured", error);
  ASSERT_TRUE(programmed) << error;
  // Fuses are numbered from 0, so 5750 is the last of this part's 5751.
  EXPECT_TRUE(programmed->blown(5750));
  EXPECT_TRUE(programmed->secured());
  // This name belongs to the addressed family and the next to the fuse-link family; the same call
  // must find both.
  EXPECT_TRUE(make_link_part("plhs473:blank+stuck=24.10", error)) << error;
  EXPECT_TRUE(make_link_part("phd48n22:blank", error)) << error;
  for (const char* bad : {"plc415:blank+stuck=64.52", "pls100:blank+stuck=49.0", "plus405:erased", "pls105:blank+id=3"}) {
    EXPECT_FALSE(make_link_part(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
