// The PALCE V8 part in programming mode, driven line by line, and its names.

#include <gtest/gtest.h>

#include "sim/chips/pld/palce_v8.hpp"

namespace {

using sim::Rule;
using sim::chips::PalceV8Chip;
using sim::chips::PalceV8Lines;
using sim::chips::PalceV8Part;

// Drives the part line by line, each change passed on by `apply` at the simulated time `t_ns`. The
// mode codes used are 1 to shift an address, 2 to shift data, 3 to program and 4 to read. `power`
// must come first, since it brings the part through row 58 before the final edit level; after that
// a row is addressed, filled and pulsed, or read back with `read_row`.
class Lines {
 public:
  explicit Lines(PalceV8Part part) : chip(std::move(part)) {}
  void apply() { out = chip.update(l, t_ns); }
  void wait_ms(double ms) { t_ns += std::uint64_t(ms * 1e6); }
  void power(int edit_mv) {
    l.vcc_mv = 5000;
    l.selected = true;
    l.mode_enabled = true;
    apply();
    wait_ms(20);
    // The edit line starts at 9.3 V and moves to the level asked for only once row 58 is addressed
    // and read mode is set. The last `apply` leaves that row's byte in `out`.
    l.edit_mv = 9300;
    apply();
    address(58);
    mode(4);
    l.edit_mv = edit_mv;
    apply();
  }
  void mode(int m) {
    l.mode = m;
    apply();
  }
  void clock(bool sdin) {
    l.sdin = sdin;
    apply();
    l.sclk = true;
    apply();
    l.sclk = false;
    apply();
  }
  void address(int row) {
    mode(1);
    // Most significant bit first: row 5 is clocked as 0, 0, 0, 1, 0, 1.
    for (int b = 5; b >= 0; --b) clock(row >> b & 1);
  }
  // 64 data bits, first shifted first.
  void data(const std::string& bits) {
    mode(2);
    for (char c : bits) clock(c == '1');
  }
  void pulse(int mode_code, double ms) {
    mode(mode_code);
    l.pgm = true;
    apply();
    wait_ms(ms);
    l.pgm = false;
    apply();
  }
  // Eight reads with a walking one in each group of eight.
  std::string read_row(int row) {
    address(row);
    std::string ones;
    // The first bit shifted ends in cell 63, so these ones land in cells 0, 8, up to 56, one for
    // each output.
    for (int i = 0; i < 64; ++i) ones += i % 8 == 7 ? '1' : '0';
    data(ones);
    mode(4);
    std::string cells(64, '?');
    for (int i = 0; i < 8; ++i) {
      // On read i, output j shows cell 8 * j + i, and the clock below moves the ones to the next
      // cell. The string is therefore in cell order, the reverse of the shift order `data` takes.
      for (int j = 0; j < 8; ++j) cells[std::size_t(8 * j + i)] = (*out >> j & 1) ? '1' : '0';
      clock(false);
    }
    return cells;
  }
  std::vector<Rule> rules() const {
    std::vector<Rule> r;
    for (const sim::Breach& b : chip.breaches()) r.push_back(b.rule);
    return r;
  }

  PalceV8Chip chip;
  PalceV8Lines l;
  std::uint64_t t_ns = 0;
  std::optional<std::uint8_t> out;
};

// Index 0 clears cell 63 and index 1 clears cell 62 once the row is shifted in.
std::string row_with_zero(int first_shifted) {
  std::string bits(64, '1');
  bits[std::size_t(first_shifted)] = '0';
  return bits;
}

TEST(PalceV8Chip, ShowsItsAlgorithmByteAndReadsBackWhatItWasProgrammedWith) {
  Lines p(PalceV8Part{});
  p.power(sim::chips::kPalceVopMv);
  EXPECT_EQ(p.out, std::uint8_t(1)) << "row 58 in read mode";
  p.address(3);
  p.data(row_with_zero(0));  // the first bit shifted lands in cell 63
  p.pulse(3, 50);
  EXPECT_EQ(p.chip.pulses(), 1);
  EXPECT_FALSE(p.chip.cell(3, 63));
  // Cell 63 is output 7 on the eighth read, so the zero stands last in the string.
  EXPECT_EQ(p.read_row(3), std::string(63, '1') + "0");
  p.l.selected = false;
  p.apply();
  EXPECT_FALSE(p.out) << "an unselected part drives no output";
  EXPECT_TRUE(p.rules().empty());
}

TEST(PalceV8Chip, APulseAwayFromItsLevelIsABreachAndProgramsNothing) {
  struct Case {
    int algorithm, vpp_mv, edit_mv;
    Rule rule;
  } cases[] = {{1, sim::chips::kPalceVopMv, sim::chips::kPalceVhhMv, Rule::PulseLevelLow},
               {2, sim::chips::kPalceVhhMv, sim::chips::kPalceVopMv, Rule::PinAboveMaximum}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.algorithm);
    PalceV8Part part;
    part.algorithm = std::uint8_t(c.algorithm);
    part.vpp_mv = c.vpp_mv;
    Lines p(part);
    p.power(c.edit_mv);
    p.address(3);
    p.data(row_with_zero(0));
    p.pulse(3, 50);
    EXPECT_TRUE(p.chip.cell(3, 63));
    const auto rules = p.rules();
    // Only the presence of the rule is checked, so other breaches of the same pulse do not fail
    // the case.
    EXPECT_NE(std::find(rules.begin(), rules.end(), c.rule), rules.end());
  }
}

TEST(PalceV8Chip, TheZPartTakesNoClockWhileItRecoversFromAPulse) {
  PalceV8Part part;
  part.z = true;
  part.algorithm = 3;
  part.vpp_mv = sim::chips::kPalceVhhMv;
  Lines p(part);
  p.power(sim::chips::kPalceVhhMv);
  p.address(5);
  p.data(row_with_zero(0));
  p.pulse(3, 50);
  // These clocks come straight after the pulse, with no time passed, and are ignored without a
  // breach. Once 30 ms have gone by the part accepts the data, so the second pulse clears cell 62
  // of row 5 and leaves row 6 as it was.
  p.address(6);  // too soon: the address stays 5
  p.wait_ms(30);
  p.data(row_with_zero(1));
  p.pulse(3, 50);
  EXPECT_FALSE(p.chip.cell(5, 62));
  EXPECT_TRUE(p.chip.cell(6, 62));
  EXPECT_TRUE(p.rules().empty());
}

TEST(PalceV8Catalog, NamesAndDescriptions) {
  auto mixed = sim::chips::make_palce_v8_gang("palce16v8:h,z+stuck=3.5,-,h+algo=0x07+secured");
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->chip(0)->part().vpp_mv, sim::chips::kPalceVopMv);
  EXPECT_TRUE(mixed->chip(1)->part().z);
  EXPECT_EQ(mixed->chip(1)->part().stuck, (std::vector<std::pair<int, int>>{{3, 5}}));
  EXPECT_FALSE(mixed->chip(2));
  EXPECT_EQ(mixed->chip(3)->part().algorithm, 7);
  EXPECT_EQ(mixed->chip(3)->part().vpp_mv, sim::chips::kPalceVhhMv);
  EXPECT_TRUE(mixed->chip(3)->secured());
  auto four = sim::chips::make_palce_v8_gang("palce20v8");
  ASSERT_TRUE(four);
  EXPECT_EQ(four->chip(3)->part().algorithm, 0x80);
  EXPECT_EQ(four->chip(3)->part().input_lines, 40);
  // Among the refusals, algo=300 does not fit a byte, and five parts are one more than the four
  // positions used above.
  for (const char* bad : {"palce22v10", "palce20v8:z", "palce16v8:h+algo=300", "palce16v8:h,h,h,h,h", "palce16v8:q",
                          "palce16v8:h+shiny"})
    EXPECT_FALSE(sim::chips::make_palce_v8_chip(bad)) << bad;
}

}  // namespace
