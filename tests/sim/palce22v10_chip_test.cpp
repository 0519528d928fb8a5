// The PALCE22V10 part in programming mode, driven line by line, and its names.

#include <gtest/gtest.h>

#include "sim/chips/pld/palce22v10.hpp"

namespace {

using sim::Rule;
using sim::chips::Palce22v10Chip;
using sim::chips::Palce22v10Kind;
using sim::chips::Palce22v10Lines;

// Drives the part at the level of its input lines. Helpers change `l`, and `apply` hands the lines
// to the chip at the simulated time `t_ns` and keeps the answer in `out`. Edges reach the chip
// only through `apply`, and time passes only in `wait_ms`, so a step that needs a rise and a fall
// applies twice. A test powers the part, shifts an address, shifts a data row, then pulses or
// reads.
class Lines {
 public:
  explicit Lines(Palce22v10Kind kind) : chip(sim::chips::palce22v10_part(kind)) {}
  void apply() { out = chip.update(l, t_ns); }
  void wait_ms(double ms) { t_ns += std::uint64_t(ms * 1e6); }
  void power(int enable_mv) {
    l.vcc_mv = 5000;
    apply();
    wait_ms(200);
    l.enable_mv = l.enable_low_mv = enable_mv;
    apply();
  }
  void clock(bool sdata) {
    l.sdata = sdata;
    apply();
    l.sclk = true;
    apply();
    l.sclk = false;
    apply();
  }
  void address(int row) {
    // The row goes in least significant bit first: row 58, 111010b, is clocked as 0, 1, 0, 1, 1,
    // 1.
    l.selected = true, l.mode_address = true, l.mode_data = false;
    for (int b = 0; b < 6; ++b) clock(row >> b & 1);
  }
  // 132 bits, the first shifted first.
  void data(const std::vector<bool>& bits) {
    l.selected = true, l.mode_address = false, l.mode_data = true;
    for (bool b : bits) clock(b);
  }
  void read_mode() {
    l.selected = false;
    apply();
  }
  void pulse(int vhh_mv, double ms) {
    l.selected = true;
    l.vhh_mv = vhh_mv;
    l.stb = true;
    apply();
    wait_ms(ms);
    // The strobe falls in an update of its own while VHH still stands, so the pulse ends at its
    // full level.
    l.stb = false;
    apply();
    l.vhh_mv = 0;
    apply();
  }
  std::vector<Rule> rules() const {
    std::vector<Rule> r;
    for (const sim::Breach& b : chip.breaches()) r.push_back(b.rule);
    return r;
  }

  Palce22v10Chip chip;
  Palce22v10Lines l;
  std::optional<std::uint16_t> out;
  std::uint64_t t_ns = 0;
};

TEST(Palce22v10Chip, ShowsItsIdNothingWithoutATermAndAnSCellAtItsColumn) {
  Lines p(Palce22v10Kind::Z);
  p.power(9300);
  p.address(58);
  p.data(std::vector<bool>(132, true));
  p.read_mode();
  ASSERT_TRUE(p.out);
  // The code's top bit comes out on output 0, so 8, 1000b, reads as 0001b.
  EXPECT_EQ(*p.out & 0x0F, 0b0001) << "code 8: output 0 high";
  p.address(0);
  p.data(std::vector<bool>(132, false));
  p.read_mode();
  EXPECT_EQ(*p.out, 0) << "no product term selected";

  // S1 cell of macrocell 2 (term 29) programmed, then read: output 2 low at clock 8 only.
  std::vector<bool> bits(132, true);
  // The first bit shifted belongs to term 131 and the last to term 0, so term 29 is at index 102.
  bits[131 - 29] = false;
  p.address(61);
  p.data(bits);
  p.pulse(9050, 50);
  EXPECT_FALSE(p.chip.cell(61, 29));
  p.address(61);
  // With all terms deselected the outputs carry no array data, which leaves only the S cell to
  // pull output 2 low.
  p.data(std::vector<bool>(132, false));
  p.read_mode();
  for (int step = 0; step < 17; ++step) {
    // The output is checked before the clock, so `step` equals the number of clocks given since
    // read mode began.
    EXPECT_EQ((*p.out >> 2 & 1) == 0, step == 8) << step;
    p.clock(false);
  }
  EXPECT_TRUE(p.rules().empty());
}

TEST(Palce22v10Chip, APulseOffItsVhhLevelWritesNothingAndVopIsHeldLowUntilTheIdRow) {
  Lines p(Palce22v10Kind::HQ);
  p.power(10500);
  EXPECT_EQ(p.rules(), std::vector<Rule>{Rule::PinAboveStateLimit}) << "above 9.5 V before the ID row";
  Lines q(Palce22v10Kind::H4);
  q.power(9000);
  q.address(0);
  q.data(std::vector<bool>(132, false));
  q.pulse(13200, 50);
  EXPECT_TRUE(q.chip.cell(0, 0));
  EXPECT_EQ(q.rules(), (std::vector<Rule>{Rule::PinAboveMaximum, Rule::PulseLevelHigh}));
}

TEST(Palce22v10Chip, Names) {
  auto gang = sim::chips::make_palce22v10_gang("palce22v10:z,-,h4+id=3,hq5+secured");
  ASSERT_TRUE(gang);
  EXPECT_EQ(gang->chip(0)->part().id_code, 8);
  EXPECT_FALSE(gang->chip(1));
  EXPECT_EQ(gang->chip(2)->part().id_code, 3);
  EXPECT_TRUE(gang->chip(3)->secured());
  for (const char* bad : {"palce22v10:x", "palce22v10:hq+id=10", "palce22v10:hq+algo=1", "gal22v10"})
    EXPECT_FALSE(sim::chips::make_palce22v10_gang(bad)) << bad;
}

}  // namespace
