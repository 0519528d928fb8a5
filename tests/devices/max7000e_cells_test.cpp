// Where image bits land in the part, and what an erased image pulses.
#include <gtest/gtest.h>

#include "max7000e_rig.hpp"

namespace {

using max7000e::Group;
using max7000e::LayoutId;
using namespace max7000e_test;

const max7000e::PulseCodes kCodes{5, 14, 5};

struct LayoutRun {
  LayoutRun(const char* chip, Group g, bool newer, LayoutId id, int variant)
      : rig(chip), chains(*rig.port, max7000e::chain_shape(g, newer)), layout(max7000e::make_layout(id, variant)),
        image((layout.bits + 7) / 8, 0xFF) {}
  void program() { ASSERT_TRUE(max7000e::program_array(chains, layout, kCodes, image)); }
  std::vector<std::uint8_t> read() {
    std::vector<std::uint8_t> back(image.size(), 0);
    EXPECT_TRUE(max7000e::read_array(chains, layout, kCodes, back));
    return back;
  }
  void set(std::uint32_t b, bool v) { max7000e::set_image_bit(image, b, v); }
  PartRig rig;
  max7000e::Chains chains;
  max7000e::Layout layout;
  std::vector<std::uint8_t> image;
};

TEST(Max7000eCells, MainBlockBitOfTheEpm7160Layouts) {
  for (auto [id, variant] : {std::pair{LayoutId::Epm7160eEnhanced, 4}, std::pair{LayoutId::Epm7160Compatibility, 5}}) {
    LayoutRun r("epm7160e", Group::B, false, id, variant);
    r.set(35200, false);
    r.program();
    EXPECT_FALSE(r.rig.view->row_cell(1, 1, 0, 5));
    EXPECT_TRUE(r.rig.view->row_cell(1, 1, 1, 5));
    EXPECT_TRUE(r.rig.view->row_cell(0, 1, 0, 0));
    EXPECT_TRUE(r.rig.view->row_cell(1, 2, 0, 5));
  }
}

TEST(Max7000eCells, CodeFiveOfTheEpm7160CompatibilityLayout) {
  LayoutRun r("epm7160e", Group::B, false, LayoutId::Epm7160Compatibility, 5);
  for (auto [b, v] : {std::pair{72320u, false}, {72321u, true}, {72322u, false}, {72323u, true}}) r.set(b, v);
  r.program();
  EXPECT_FALSE(r.rig.view->column_cell(55, 75, 0));
  EXPECT_TRUE(r.rig.view->column_cell(54, 75, 0));
  const auto back = r.read();
  for (auto [b, v] : {std::pair{72320u, false}, {72321u, true}, {72322u, false}, {72323u, true}})
    EXPECT_EQ(max7000e::image_bit(back, b), v) << b;
}

TEST(Max7000eCells, InvertedRowProgramsOnes) {
  LayoutRun r("epm7160e", Group::B, false, LayoutId::Epm7160Compatibility, 5);
  r.set(70411 + 12, false);  // row 98, group 1, data line 0: left erased
  r.program();
  EXPECT_FALSE(r.rig.view->row_cell(0, 98, 0, 0));  // bit 70411 is 1: programmed
  EXPECT_TRUE(r.rig.view->row_cell(0, 98, 5, 0));
  const auto back = r.read();
  EXPECT_TRUE(max7000e::image_bit(back, 70411));
  EXPECT_FALSE(max7000e::image_bit(back, 70411 + 12));
}

TEST(Max7000eCells, CodesNotBelowTheLimitAreNotProgrammedAndReadAsFifteen) {
  LayoutRun r("epm7128e-old", Group::A, false, LayoutId::Epm7128CompatibilityOlder, 1);
  // Entries 0 and 1 of the code block (57856): 13 and 14; entry 2: 12.
  auto put = [&](std::uint32_t first, int code) {
    for (int i = 0; i < 4; ++i) r.set(first + std::uint32_t(i), code >> (3 - i) & 1);
  };
  put(57856, 13), put(57860, 14), put(57864, 12);
  r.program();
  for (int c = 0; c < 57; ++c) EXPECT_TRUE(r.rig.view->column_cell(c, 75, 0) && r.rig.view->column_cell(c, 70, 0)) << c;
  EXPECT_FALSE(r.rig.view->column_cell(44 + 12, 60, 0));
  const auto back = r.read();
  auto code_at = [&](std::uint32_t first) {
    int v = 0;
    for (int i = 0; i < 4; ++i) v = v << 1 | int(max7000e::image_bit(back, first + std::uint32_t(i)));
    return v;
  };
  EXPECT_EQ(code_at(57856), 15);
  EXPECT_EQ(code_at(57860), 15);
  EXPECT_EQ(code_at(57864), 12);
}

TEST(Max7000eCells, OlderEpm7192LineOneOwnsDataLineZero) {
  LayoutRun r("epm7192e-old", Group::A2, false, LayoutId::Epm7192eOlder, 0);
  r.set(0, false);
  r.program();
  EXPECT_FALSE(r.rig.view->row_cell(1, 1, 0, 0));
  EXPECT_TRUE(r.rig.view->row_cell(0, 1, 0, 0));
}

// An erased image pulses every row, the fifth-bit block, the always-pulsed column
// pulses and the fixed pulses, and no code or single-bit pulse.
TEST(Max7000eCells, PulsesOfAnErasedImage) {
  struct Case {
    LayoutCase layout;
    int pulses;
  };
  const Case cases[] = {
      // 88 + 14 sparse + 3 package rows on 2 lines, 4 fifth-bit, 4 global columns, 2 fixed rows on 2 lines
      {{LayoutId::Epm7160eEnhanced, 4, "epm7160e", Group::B, false}, 210 + 8 + 4},
      // 88 + 12 + 2 rows on 2 lines, 2 x 2 fixed rows, 5 fixed columns
      {{LayoutId::Epm7160Compatibility, 5, "epm7160e", Group::B, false}, 204 + 4 + 5},
      // 88 + 13 + 6 rows on 2 lines, 56 matrix columns
      {{LayoutId::Epm7128s, 9, "epm7128s", Group::A, true}, 214 + 56},
      // 88 + 14 + 3 rows on 4 lines, 4 fifth-bit, 4 global columns, 2 fixed rows on 4 lines
      {{LayoutId::Epm7256eEnhanced, 4, "epm7256e", Group::B2, false}, 420 + 8 + 8},
  };
  for (const Case& c : cases) {
    const LayoutCase& l = c.layout;
    LayoutRun r(l.chip, l.group, l.newer, l.id, l.variant);
    r.program();
    EXPECT_EQ(r.rig.view->program_pulses(), c.pulses) << max7000e::layout_name(l.id);
  }
}

}  // namespace
