// The DEVPROG_SIM_CHIP texts the simulated 68HC705 parts take, and those they refuse.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sim/chips/mcu/hc705b.hpp"
#include "sim/chips/mcu/hc705c.hpp"
#include "sim/chips/mcu/hc705l.hpp"
#include "sim/chips/mcu/hc705sr3.hpp"

namespace {

// Runs four part factories over tables of description texts, checking whether each text yields a
// part or null, then builds two parts to see that faults named in the text change how they behave.
// Tables and factories are matched by position, not by name.
struct Description {
  const char* text;
  bool made;
};

TEST(Hc705Descriptions, EachPartTakesItsOwnFaultsAndRefusesTheRest) {
  const std::function<bool(const std::string&)> made[] = {
      [](const std::string& t) { return sim::chips::make_hc705b_part(t) != nullptr; },
      [](const std::string& t) { return sim::chips::make_hc705c_part(t) != nullptr; },
      [](const std::string& t) { return sim::chips::make_hc705sr3_part(t) != nullptr; },
      [](const std::string& t) { return sim::chips::make_hc705l_part(t) != nullptr; },
  };
  // Row i goes only to made[i], so a row added or moved here needs the same change in the lambdas
  // above. The refusals include a range edge (sramfault=255 passes, 256 does not), a value given
  // to a plain flag, and a text that another factory takes.
  const std::vector<Description> cases[] = {
      {{"mc68hc705x32", true}, {"mc68hc705b5+nosync+sramfault=255+noise=3+stuck=0x0800.2", true},
       {"mc68hc705b5+sramfault=256", false}, {"mc68hc705b5+noise=0", false}, {"mc68hc705b5+nosync=1", false},
       {"mc68hc705b5+secured", false}, {"mc68hc705b5+slow=0x0800.1", false}, {"mc68hc705b5+notxrdy", false},
       {"mc68hc705c8", false}},
      {{"mc68hc705c12a+secured+nosync+notxrdy+stuck=0x1000.0", true}, {"mc68hc705c8+id=12", false},
       {"mc68hc705c8+sramfault=1", false}, {"mc68hc705b5", false}},
      {{"mc68hc705sr3+nostrobe+stuck=0x1000.7", true}, {"mc68hc705sr3+nosync", false},
       {"mc68hc705sr3+secured", false}, {"mc68hc705l5", false}},
      {{"mc68hc705l16+nosync+stuck=0x1000.0", true}, {"mc68hc705l5+nostrobe", false}, {"mc68hc705l5+secured", false},
       {"mc68hc705sr3", false}},
  };
  for (std::size_t part = 0; part < std::size(made); ++part)
    for (const Description& d : cases[part]) EXPECT_EQ(made[part](d.text), d.made) << d.text;
}

TEST(Hc705Descriptions, TheFaultsReachThePart) {
  const auto c = sim::chips::make_hc705c_part("mc68hc705c8+secured");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->secured());
  const auto b = sim::chips::make_hc705b_part("mc68hc705b16+stuck=0x0300.2");
  ASSERT_TRUE(b);
  // The preset asks for all ones, but stuck=0x0300.2 holds bit 2 at zero: 0xFF without 0x04 reads
  // back as 0xFB.
  b->preset(0x0300, 0xFF);
  EXPECT_EQ(b->memory(0x0300), 0xFB) << "the stuck bit stays erased";
}

}  // namespace
