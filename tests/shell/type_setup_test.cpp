#include <gtest/gtest.h>

#include <array>

#include "shell/type_rows.hpp"
#include "device/type_tables.hpp"
#include "shell/variables_initial.hpp"

namespace {

using device::MakerEntry;
using shell::Tms370Row;
using device::TypeTables;

struct NameRow {
  const char* name;
  std::uint32_t size;
};

constexpr std::array<NameRow, 3> kTwo = {{{"A0", 1}, {"A1", 2}, {nullptr, 0}}};
constexpr std::array<NameRow, 1> kNone = {{{nullptr, 0}}};
constexpr std::array<NameRow, 2> kUnterminated = {{{"C0", 1}, {"C1", 2}}};

TEST(TypeTables, CountsStopAtTheTerminatorAndNeverPassTheTable) {
  constexpr std::array<MakerEntry<NameRow>, 4> makers = {{{"A", kTwo}, {"B", kNone}, {"C", kUnterminated}, {nullptr, {}}}};
  const auto terminated = TypeTables<NameRow>::terminated(makers);
  EXPECT_EQ(terminated.maker_count(), 3);
  EXPECT_EQ(terminated.type_counts(), (std::vector<int>{2, 0, 2}));
  EXPECT_EQ(terminated.maker_name(3), nullptr);

  const auto counted = TypeTables<NameRow>::counted(makers, 9);  // a count beyond the rows given
  EXPECT_EQ(counted.maker_count(), 4);
  EXPECT_EQ(counted.maker_name(3), nullptr);  // a row without a name counts but names nothing

  constexpr std::array<const char*, 2> names = {"P", "Q"};
  constexpr std::array<std::span<const NameRow>, 2> tables = {kTwo, kNone};
  constexpr std::array<std::int16_t, 2> fixed = {5, 0};  // more than the table names
  const auto parallel = TypeTables<NameRow>::parallel(names, tables, fixed);
  EXPECT_EQ(parallel.type_counts(), (std::vector<int>{2, 0}));

  const device::MakerTypeTables* both[] = {&terminated, &parallel};
  for (const device::MakerTypeTables* t : both) {
    EXPECT_STREQ(t->type_name(0, 1), "A1");
    EXPECT_EQ(t->type_name(0, 2), nullptr);
    EXPECT_EQ(t->type_name(0, -1), nullptr);
    EXPECT_EQ(t->type_name(1, 0), nullptr);
    EXPECT_EQ(t->type_name(7, 0), nullptr);
  }
  EXPECT_EQ(terminated.row(2, 2), nullptr);
  EXPECT_EQ(terminated.row(2, 1)->size, 2u);
}

constexpr std::array<Tms370Row, 4> kRows = {{
    {"TMS370C710A", 0x1F00, 0x100, 0x7000, 0x1000, 2, 5, 1, 2, 11, 1, 0, 0},
    {"TMS370C610A", 0, 0, 0x7000, 0x1000, 2, 5, 1, 1, 11, 1, 0, 0},
    {"BAD VOLTAGE", 0, 0, 0x7000, 0x1000, 2, 9, 1, 1, 11, 1, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};
constexpr std::array<MakerEntry<Tms370Row>, 1> kMakers = {{{"TI", kRows}}};
constexpr std::array<std::uint16_t, 10> kVppda = {50, 110, 120, 122, 125, 130, 132, 135, 200, 210};
constexpr std::array<std::uint16_t, 6> kVcpda = {67, 75, 82, 112, 119, 123};
constexpr std::array<const char*, 2> kNames = {"ZERO", "ONE"};

struct Tms370 {
  shell::VariablesInitial setup{shell::Tms370Tables{kMakers, 1, kVppda, kVcpda, kNames}};
  device::Selection selection;
  shell::ZoneGlobals zones;
  bool run(int type) {
    selection.typno = std::int16_t(type);
    shell::TypeSetupContext c{selection, zones};
    return setup.set_up(c);
  }
};

TEST(VariablesInitial, BothAreasWithTheEepromAreaWorking) {
  Tms370 t;
  ASSERT_TRUE(t.run(0));
  const shell::ZoneGlobals& z = t.zones;
  EXPECT_EQ(z.bufstart_E, 0x7000u);
  EXPECT_EQ(z.bufend_E, 0x7FFFu);
  EXPECT_EQ(z.devend_E, 0x7FFFu);
  EXPECT_EQ(z.bufstart_EE, 0x1F00u);
  EXPECT_EQ(z.bufend_EE, 0x1FFFu);
  EXPECT_EQ(z.Choice, 0);
  EXPECT_EQ(z.bufstart, 0x1F00u);
  EXPECT_EQ(z.bufend, 0x1FFFu);
  EXPECT_EQ(z.devstart, 0x1F00u);
  EXPECT_EQ(z.Sizes, 0x100u);
  const shell::Tms370Variables& v = t.setup.variables();
  EXPECT_EQ(v.ProgramVoltage, 120);
  EXPECT_EQ(v.PowerVoltage, 123);
  EXPECT_EQ(v.VoltageError, 13);
  EXPECT_EQ(v.delay, port::DelayId::dly1m);
  EXPECT_EQ(t.setup.adaptor_name(), "ONE");
  shell::MenuState s;
  t.setup.menu_state(s);
  EXPECT_EQ(s.RomType, 2);
}

TEST(VariablesInitial, EpromOnlyTypeWorksOnTheEpromAndAnEmptyEepromEndsBelowItsStart) {
  Tms370 t;
  t.zones.bufstart = 0x1234;  // a zone narrowed earlier is lost
  ASSERT_TRUE(t.run(1));
  EXPECT_EQ(t.zones.Choice, 1);
  EXPECT_EQ(t.zones.bufstart, 0x7000u);
  EXPECT_EQ(t.zones.bufend, 0x7FFFu);
  EXPECT_EQ(t.zones.bufend_EE, 0xFFFFFFFFu);  // devstart_EE 0, size 0
}

TEST(VariablesInitial, RowsOutsideTheTablesChangeNothing) {
  Tms370 t;
  ASSERT_TRUE(t.run(0));
  const shell::ZoneGlobals before = t.zones;
  for (int type : {2, 3, 99, -1}) {  // a voltage index beyond vcpda, the terminator, beyond, below
    EXPECT_FALSE(t.run(type)) << type;
    EXPECT_EQ(t.zones.bufend, before.bufend) << type;
    EXPECT_EQ(t.setup.variables().PowerVoltage, 123) << type;
  }
}

}  // namespace
