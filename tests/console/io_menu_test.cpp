// The I/O base-address menu in its forms, on a console with a recording target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/deliverables.hpp"
#include "console/io_menu.hpp"
#include "console_rig.hpp"
#include "programs/registry.hpp"
#include "program_forms.hpp"

namespace {

using console_test::k;
using console_test::Rig;
namespace keys = platform::keys;

constexpr std::uint16_t kCard[] = {0x200, 0x210, 0x220, 0x230, 0x240, 0x250, 0x260, 0x270,
                                   0x280, 0x290, 0x2A0, 0x2B0, 0x2C0, 0x2D0, 0x2E0, 0x2F0};
constexpr std::uint16_t kPrinter[] = {0x3BC, 0x378, 0x278};
constexpr std::uint16_t kNec[] = {0xD0, 0xD4, 0xD8, 0xDC, 0xF4, 0xF8, 0xFC};

// Answers at one base; records what the menu asked of the port layer.
struct Target : console::IoMenuTarget {
  Target(std::span<const std::uint16_t> table, int index, std::uint16_t answering)
      : table(table), index(index), answering(answering) {}
  std::span<const std::uint16_t> iotab() const override { return table; }
  std::uint16_t ioadr() const override { return table[std::size_t(index)]; }
  bool select(int i) override {
    calls.push_back("select " + std::to_string(i));
    index = i;
    return true;
  }
  bool programmer_present() override {
    ++probes;
    return ioadr() == answering;
  }
  void initio() override { calls.push_back("initio"); }
  void check_tm300() override { calls.push_back("check_tm300"); }
  void reset_printer() override { calls.push_back("reset_printer"); }
  void RESET_ALL() override { calls.push_back("RESET_ALL"); }
  int& cardok() override { return ok; }

  std::span<const std::uint16_t> table;
  int index;
  std::uint16_t answering;
  int ok = 1;
  int probes = 0;
  std::vector<std::string> calls;
};

console::IoMenuOptions options(std::string_view deliverable) {
  const shell::ProgramProfile* profile = programs::profile_for(deliverable);
  if (!profile || !profile->io_menu) throw std::invalid_argument(std::string(deliverable));
  return *profile->io_menu;
}

void run(Rig& rig, std::string_view deliverable, Target& target, console::IoMenuEdition edition = {}) {
  console::IoMenu(rig.con, options(deliverable), edition, target).io_manu();
}

TEST(IoMenu, EveryDeliverableHasAForm) {
  for (std::string_view name : catalog::deliverable_names()) EXPECT_TRUE(programs::profile_for(name)->io_menu) << name;
}

TEST(IoMenu, PrinterPortEditionListsThreePortsAndResetsAroundTheChange) {
  Rig rig("tms370-mcu");
  rig.detected();
  Target target(kPrinter, 2, 0x278);
  rig.keys.text("5").text("0").key(keys::Esc);  // 5: beyond the three ports
  run(rig, "tms370-mcu", target, console::IoMenuEdition{1, 1, 2, 2});
  EXPECT_EQ(target.calls, (std::vector<std::string>{"reset_printer", "select 0", "RESET_ALL", "initio"}));
  EXPECT_EQ(target.probes, 3);

  Rig shown("tms370-mcu");
  shown.detected();
  Target at(kPrinter, 2, 0x278);
  console::IoMenu menu(shown.con, options("tms370-mcu"), console::IoMenuEdition{1, 1, 1, 2}, at);
  EXPECT_THROW(menu.io_manu(), platform::KeysExhausted);
  EXPECT_EQ(shown.text(12, 48, 13), "0. 3BC (LPT1)");
  EXPECT_EQ(shown.text(14, 48, 13), "2. 278 (LPT3)");
  EXPECT_EQ(shown.text(11, 42, 6), "      ");
  EXPECT_TRUE(at.calls.empty());  // PROGRAMMER 1: no printer-port calls
}

TEST(IoMenu, Page0FormComputesItsListAndLeavesOnlyOnEnterOrEsc) {
  Rig screen("mach-cpld");
  screen.detected();
  Target target(kCard, 14, 0x2E0);
  screen.keys.text("F").key(platform::BiosKey{0x0A, 0x1C});  // line feed stays
  console::IoMenu menu(screen.con, options("mach-cpld"), {}, target);
  EXPECT_THROW(menu.io_manu(), platform::KeysExhausted);
  EXPECT_EQ(screen.text(11, 42, 5), "0.200");
  EXPECT_EQ(screen.text(18, 60, 5), "F.2F0");
  EXPECT_EQ(screen.text(20, 41, 27), "Current I/O base-addr.: 2F0");
  EXPECT_EQ(screen.text(21, 41, 31), "-- Programmer does not exist --");
  EXPECT_EQ(screen.text(22, 41, 18), "Select number ?   ");
  EXPECT_EQ(screen.machine.cursor_column(), 57);
  EXPECT_EQ(target.calls, (std::vector<std::string>{"select 15"}));

  Rig leave("mach-cpld");
  leave.detected();
  Target left(kCard, 14, 0x2E0);
  leave.keys.key(keys::Enter);
  console::IoMenu(leave.con, options("mach-cpld"), {}, left).io_manu();
  EXPECT_EQ(left.calls, (std::vector<std::string>{"initio", "check_tm300"}));
}

TEST(IoMenu, SplitFormShowsTheStartUpAnswerFirstAndTestsAfterEachKey) {
  Rig rig("gal16v8-pld");
  rig.detected();
  Target target(kCard, 14, 0x2F0);
  target.ok = 1;  // as start-up found it
  rig.keys.text("Z");
  console::IoMenu menu(rig.con, options("gal16v8-pld"), {}, target);
  EXPECT_THROW(menu.io_manu(), platform::KeysExhausted);
  EXPECT_EQ(target.probes, 1);  // the first pass showed the start-up answer
  EXPECT_EQ(rig.text(11, 42, 2), "0.");
  EXPECT_EQ(rig.text(11, 45, 3), "200");
  EXPECT_EQ(rig.text(18, 60, 2), "F.");
  EXPECT_EQ(rig.text(18, 63, 3), "2F0");
  EXPECT_EQ(rig.text(21, 41, 31), "-- Programmer does not exist --");

  Rig leave("gal16v8-pld");
  leave.detected();
  Target t2(kCard, 14, 0x2F0);
  leave.keys.key(keys::Esc);
  console::IoMenu(leave.con, options("gal16v8-pld"), {}, t2).io_manu();
  EXPECT_EQ(t2.calls, (std::vector<std::string>{"check_tm300"}));
}

TEST(IoMenu, BoxTableListStartsAtRow12AndPlsiPc98ListsOneColumn) {
  Rig box("pic-17c75x");
  box.detected();
  Target card(kCard, 14, 0x2E0);
  console::IoMenu menu(box.con, options("pic-17c75x"), {}, card);
  EXPECT_THROW(menu.io_manu(), platform::KeysExhausted);
  EXPECT_EQ(box.text(12, 42, 6), "0. 200");
  EXPECT_EQ(box.text(19, 60, 6), "F. 2F0");
  EXPECT_EQ(box.text(21, 41, 33), "--- Programmer exists ---        ");

  Rig plsi("plsi-cpld");
  plsi.detected();
  Target nec(kNec, 0, 0xD0);
  plsi.keys.text("7");
  console::IoMenu pc98(plsi.con, options("plsi-cpld"), console::IoMenuEdition{2, 0, 1, 2}, nec);
  EXPECT_THROW(pc98.io_manu(), platform::KeysExhausted);
  EXPECT_EQ(plsi.text(11, 42, 5), "0. D0");
  EXPECT_EQ(plsi.text(17, 42, 5), "6. FC");
  EXPECT_TRUE(nec.calls.empty());  // 7 lies beyond the table
}

}  // namespace
