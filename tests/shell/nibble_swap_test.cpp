#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "shell/nibble_swap.hpp"
#include "zone_rig.hpp"

namespace {

using namespace shell;
using zone_test::ZoneRig;

console::Buffer buffer_of(std::vector<std::uint8_t> bytes) { return console::Buffer(std::move(bytes), {0x2000, 0}); }

TEST(SwapNibbles, ExchangesTheNibblesOfTheZoneOnlyAndTwiceRestores) {
  console::Buffer b = buffer_of({0x12, 0x0F, 0x00, 0xFF, 0xAB, 0xCD});
  swap_nibbles(b, 0, 3);
  EXPECT_EQ(b.ReadBuffer(0), 0x21);
  EXPECT_EQ(b.ReadBuffer(1), 0xF0);
  EXPECT_EQ(b.ReadBuffer(2), 0x00);
  EXPECT_EQ(b.ReadBuffer(3), 0xFF);
  EXPECT_EQ(b.ReadBuffer(4), 0xAB);
  swap_nibbles(b, 4, 4);
  EXPECT_EQ(b.ReadBuffer(4), 0xBA);
  EXPECT_EQ(b.ReadBuffer(5), 0xCD);
  swap_nibbles(b, 5, 4);  // start beyond the end: nothing
  EXPECT_EQ(b.ReadBuffer(5), 0xCD);

  std::vector<std::uint8_t> all(0x2000);
  std::iota(all.begin(), all.end(), std::uint8_t(0));
  console::Buffer whole = buffer_of(all);
  swap_nibbles(whole, 0, 0xFFFFFFFF);  // up to the buffer's end
  swap_nibbles(whole, 0, 0x1FFF);
  for (std::uint32_t a = 0; a < 0x2000; ++a) ASSERT_EQ(whole.ReadBuffer(a), all[a]) << a;
}

struct SwapRun {
  SwapRun(const char* name, NibbleSwapForm form)
      : form(form), rig(name), buffer(buffer_of({0x12, 0x34, 0x56})) {
    zone.bufend = 1;
  }
  void run(std::string_view typed) {
    rig.keys.text(typed);
    NibbleSwapContext c{rig.con, buffer, zone, [this] { ++redraws; }};
    nibble_swap(form, c);
  }
  NibbleSwapForm form;
  ZoneRig rig;
  console::Buffer buffer;
  ZoneGlobals zone;
  int redraws = 0;
};

TEST(NibbleSwapScreen, SwapnAsksAgainUntilEnter) {
  SwapRun s("mb7100-prom", NibbleSwapForm::Swapn);
  s.run("ny\r");
  EXPECT_EQ(s.buffer.ReadBuffer(0), 0x21);
  EXPECT_EQ(s.buffer.ReadBuffer(1), 0x43);
  EXPECT_EQ(s.buffer.ReadBuffer(2), 0x56);
  EXPECT_EQ(s.redraws, 1);
  EXPECT_EQ(s.rig.keys.keys_left(), 0u);
}

TEST(NibbleSwapScreen, SwapDataAsksOnceAndShowsItsResult) {
  SwapRun no("82hs-prom", NibbleSwapForm::SwapData);
  no.run("n");
  EXPECT_EQ(no.buffer.ReadBuffer(0), 0x12);
  EXPECT_EQ(no.redraws, 0);

  SwapRun yes("82hs-prom", NibbleSwapForm::SwapData);
  yes.rig.keys.text("y");
  NibbleSwapContext c{yes.rig.con, yes.buffer, yes.zone, [&] { ++yes.redraws; }};
  EXPECT_THROW(nibble_swap(NibbleSwapForm::SwapData, c), platform::KeysExhausted);  // waits on the last message
  EXPECT_EQ(yes.rig.text(13, 41, 16), "swapping now... ");
  EXPECT_EQ(yes.rig.text(14, 41, 3), "ok ");
  EXPECT_EQ(yes.rig.text(21, 41, 35), "Press any key to back to main menu.");
  EXPECT_EQ(yes.buffer.ReadBuffer(1), 0x43);
  EXPECT_EQ(yes.redraws, 1);
}

}  // namespace
