// The fourteen layouts through the simulated part: what is programmed reads back.
#include <gtest/gtest.h>

#include "max7000e_rig.hpp"

namespace {

using max7000e::Group;
using max7000e::LayoutId;
using namespace max7000e_test;

const LayoutCase kCases[] = {
    {LayoutId::Epm7160eEnhanced, 4, "epm7160e", Group::B, false},
    {LayoutId::Epm7160eEnhanced, 6, "epm7160e", Group::B, false},
    {LayoutId::Epm7160eEnhanced, 7, "epm7160e", Group::B, false},
    {LayoutId::Epm7160Compatibility, 5, "epm7160e", Group::B, false},
    {LayoutId::Epm7160Compatibility, 8, "epm7160e", Group::B, false},
    {LayoutId::Epm7128eEnhancedOlder, 0, "epm7128e-old", Group::A, false},
    {LayoutId::Epm7128eEnhancedOlder, 2, "epm7128e-old", Group::A, false},
    {LayoutId::Epm7128CompatibilityOlder, 1, "epm7128e-old", Group::A, false},
    {LayoutId::Epm7128CompatibilityOlder, 3, "epm7128e-old", Group::A, false},
    {LayoutId::Epm7128s, 9, "epm7128s", Group::A, true},
    {LayoutId::Epm7128eEnhancedNewer, 0, "epm7128e", Group::A, true},
    {LayoutId::Epm7128CompatibilityNewer, 3, "epm7128e", Group::A, true},
    {LayoutId::Epm7192eOlder, 0, "epm7192e-old", Group::A2, false},
    {LayoutId::Epm7192Older, 0, "epm7192e-old", Group::A2, false},
    {LayoutId::Epm7256eEnhanced, 4, "epm7256e", Group::B2, false},
    {LayoutId::Epm7256eEnhanced, 6, "epm7256e", Group::B2, false},
    {LayoutId::Epm7256Compatibility, 5, "epm7256e", Group::B2, false},
    {LayoutId::Epm7192s, 0, "epm7192e", Group::A2, true},
    {LayoutId::Epm7192eNewer, 0, "epm7192e", Group::A2, true},
    {LayoutId::Epm7192Newer, 0, "epm7192e", Group::A2, true},
};

class LayoutRoundTrip : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRoundTrip, ProgrammedImageReadsBack) {
  const LayoutCase& c = GetParam();
  PartRig rig(c.chip);
  max7000e::Chains chains(*rig.port, max7000e::chain_shape(c.group, c.newer));
  const max7000e::Layout layout = max7000e::make_layout(c.id, c.variant);
  const auto image = random_image(layout.bits, unsigned(c.id) * 31 + unsigned(c.variant));
  const max7000e::PulseCodes codes{5, 14, 5};
  ASSERT_TRUE(max7000e::program_array(chains, layout, codes, image));
  std::vector<std::uint8_t> back(image.size() + 4, 0x5A);
  ASSERT_TRUE(max7000e::read_array(chains, layout, codes, back));
  const auto want = expected_read(layout, image);
  std::uint32_t wrong = 0, first_wrong = 0;
  for (std::uint32_t b = 0; b < layout.bits; ++b)
    if (max7000e::image_bit(back, b) != max7000e::image_bit(want, b) && wrong++ == 0) first_wrong = b;
  EXPECT_EQ(wrong, 0u) << max7000e::layout_name(c.id) << " variant " << c.variant << ": first at bit " << first_wrong;
  // Bytes beyond the image keep what they held.
  for (std::size_t i = image.size(); i < back.size(); ++i) EXPECT_EQ(back[i], 0x5A);
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, LayoutRoundTrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                           return "layout" + std::to_string(int(info.param.id)) + "_variant" +
                                  std::to_string(info.param.variant);
                         });

}  // namespace
