#include "console/file_history.hpp"

#include <gtest/gtest.h>

#include "console/dir_browser.hpp"
#include "console/load_screen.hpp"
#include "console_rig.hpp"
#include "programs/registry.hpp"
#include "program_forms.hpp"

using namespace console;
using console_test::Rig;

namespace {

HistoryRing loads(int count) {
  HistoryRing ring;
  for (int i = 1; i <= count; ++i)
    ring.add(hist_entry{"f" + std::to_string(i) + ".hex", std::uint32_t(i * 0x100), std::uint32_t(i * 0x100 + 0xFF), 0});
  return ring;
}

std::vector<std::string> listed(const HistoryRing& ring) {
  std::vector<std::string> names;
  for (const hist_entry* e : ring.oldest_first()) names.push_back(e->name);
  return names;
}

TEST(HistoryRing, KeepsTheLastTwentyOldestFirst) {
  const auto three = listed(loads(3));
  EXPECT_EQ(three[0], "f1.hex");
  EXPECT_EQ(three[2], "f3.hex");
  EXPECT_EQ(three[3], "");
  HistoryRing twenty = loads(20);
  EXPECT_EQ(twenty.HistoryFileCounter, 0);
  EXPECT_EQ(twenty.HistoryFull, 1);
  EXPECT_EQ(listed(twenty).front(), "f1.hex");
  const auto more = listed(loads(21));
  EXPECT_EQ(more.front(), "f2.hex");
  EXPECT_EQ(more.back(), "f21.hex");
}

TEST(HistoryScreen, FormsOfTheTables) {
  struct Case {
    const char* deliverable;
    int row;
    std::string text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"tms370-mcu", 1, "00100---001FF : f1.hex"},
           {"tms370-mcu", 22, "Press any key to continue ...."},
           {"eprom-27c512", 0, "Start   End          File name"},
           {"8748-mcu", 1, "0100---01FF : f1.hex"},
           {"27c160-eprom", 1, "000100---0001FF : f1.hex"},
           {"eprom-32pin", 21, "    Press any key to continue ...."},
           {"hc705c-mcu", 22, "    Press any key to continue ...."},
           {"cy7c27x-prom", 1, " 0100 - 01FF : f1.hex"},
           {"cy7c27x-prom", 23, "  Press any key to continue ...."},
           {"memory-card", 3, "0000100---00001FF : f1.hex"},
       }) {
    const HistoryRing ring = loads(1);
    const auto form = programs::profile_for(c.deliverable)->history;
    ASSERT_TRUE(form) << c.deliverable;
    Rig shown(c.deliverable);  // no key: the screen stays as the key wait found it
    EXPECT_THROW(hist_manu(shown.con, ring, *form, 0x10000), platform::KeysExhausted);
    EXPECT_EQ(shown.text(c.row, 0, int(c.text.size())), c.text) << c.deliverable;
  }
}

TEST(HistoryScreen, LowSixteenBitsAndTheMemoryColumn) {
  HistoryRing ring;
  ring.add(hist_entry{"big.hex", 0x12345, 0x1FFFF, 1});
  Rig small("hc705l-mcu");
  EXPECT_THROW(hist_manu(small.con, ring, *programs::profile_for("hc705l-mcu")->history, 0x10000), platform::KeysExhausted);
  EXPECT_EQ(small.text(1, 0, 21), "2345---FFFF : big.hex");
  Rig card("memory-card");
  EXPECT_THROW(hist_manu(card.con, ring, *programs::profile_for("memory-card")->history, 0x10000), platform::KeysExhausted);
  EXPECT_EQ(card.text(3, 52, 4), "MAIN");
  Rig h8("h8-otp-mcu");
  EXPECT_THROW(hist_manu(h8.con, ring, *programs::profile_for("h8-otp-mcu")->history, 0x20000), platform::KeysExhausted);
  EXPECT_EQ(h8.text(1, 0, 13), "12345---1FFFF");
}

TEST(FileScreenForms, EveryDeliverableOfTheTablesHasItsForms) {
  for (const char* d : {"tms370-mcu", "eprom-32pin", "gal16v8-pld", "memory-card", "hc711g5-mcu", "pz5032-cpld"})
    EXPECT_TRUE(programs::profile_for(d)->browser) << d;
  EXPECT_FALSE(programs::profile_for("dram-simm-test")->browser);
  EXPECT_FALSE(programs::profile_for("gal16v8-pld")->history);
  EXPECT_FALSE(programs::profile_for("dram-simm-test")->history);
  for (const char* d : {"tms370-mcu", "eprom-32pin", "flash-28f400", "mcu-87c552", "cy7c27x-prom", "hc705b5-mcu"})
    EXPECT_TRUE(programs::profile_for(d)->load_screen) << d;
  EXPECT_TRUE(programs::profile_for("gal16v8-pld")->load_screen->fuse_map);
  EXPECT_FALSE(programs::profile_for("dram-simm-test")->load_screen);
  EXPECT_EQ(programs::profile_for("eprom-32pin")->browser->keys, BrowserForm::Keys::ScanCodes);
  EXPECT_EQ(programs::profile_for("gal16v8-pld")->browser->header, BrowserForm::Header::TailAt1);
  EXPECT_EQ(programs::profile_for("gal16v8-pld")->browser->directory_attribute, 0x11);
  EXPECT_EQ(programs::profile_for("tms370-mcu")->browser->empty, BrowserForm::Empty::Flag);
}

}  // namespace
