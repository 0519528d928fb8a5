#include <gtest/gtest.h>

#include <array>

#include "programs/registry.hpp"
#include "selection_rig.hpp"
#include "shell/device_selection.hpp"
#include "shell/selection_menu_forms.hpp"

namespace {

using selection_test::Screen;
namespace keys = platform::keys;

struct Row {
  const char* name;
};
constexpr std::array<Row, 3> kA = {{{"A0"}, {"A1"}, {nullptr}}};
constexpr std::array<Row, 2> kB = {{{"B0"}, {nullptr}}};
constexpr std::array<device::MakerEntry<Row>, 3> kMakers = {{{"MA", kA}, {"MB", kB}, {nullptr, {}}}};

// A program's set-up that counts what the selection screens ask of it.
struct Counting final : shell::TypeSetup {
  device::TypeTables<Row> t = device::TypeTables<Row>::terminated(kMakers);
  int set_ups = 0, drawn = 0, chosen = 0, makers = 0;
  const device::MakerTypeTables& tables() const override { return t; }
  bool set_up(shell::TypeSetupContext& c) override {
    ++set_ups;
    return t.valid(c.selection.mfgno, c.selection.typno);
  }
  void status_drawn(console::Console&) override { ++drawn; }
  void type_chosen(shell::TypeSetupContext&, console::Console&) override { ++chosen; }
  void maker_chosen(int) override { ++makers; }
};

struct Selecting {
  explicit Selecting(shell::MakerApply apply) : screen("tms370-mcu") {
    profile.type_setup = [this] {
      auto s = std::make_unique<Counting>();
      counting = s.get();
      return s;
    };
    profile.maker_menu = shell::table_maker_form();
    profile.type_menu = shell::stepped_full_width_type_form();
    profile.maker_apply = apply;
    profile.status = shell::status_layout_a();
    selection.set_type_counts(std::vector<int>{2, 1});
    ds.emplace(profile, screen.con, selection, zones, "V1");
    ds->set_target_zone([this](int argument) { zone_draws.push_back(argument); });
  }
  Screen screen;
  shell::SelectionProfile profile;
  device::Selection selection;
  shell::ZoneGlobals zones;
  Counting* counting = nullptr;
  std::optional<shell::DeviceSelection> ds;
  std::vector<int> zone_draws;
};

TEST(DeviceSelection, MakerChoiceKeepsEachMakersTypeOrStartsAtZeroOrOnlyRecords) {
  struct Case {
    shell::MakerApply apply;
    std::int16_t type_after_return;  // maker 0 chosen again after maker 1
    int set_ups;
  } cases[] = {
      {shell::MakerApply::RememberedType, 1, 2},
      {shell::MakerApply::TypeZero, 0, 2},
      {shell::MakerApply::RecordOnly, 1, 0},
  };
  for (const Case& c : cases) {
    Selecting r(c.apply);
    r.selection.typno = 1;
    r.screen.keys.text("1\r0\r").key(keys::Esc);
    r.ds->mfg_manu();
    EXPECT_EQ(r.selection.mfgno, 0);
    EXPECT_EQ(r.selection.typno, c.type_after_return) << int(c.apply);
    EXPECT_EQ(r.counting->set_ups, c.set_ups) << int(c.apply);
    EXPECT_EQ(r.zone_draws, std::vector<int>(std::size_t(c.set_ups), 1)) << int(c.apply);
  }
}

TEST(DeviceSelection, AnAcceptedTypeIsSetUpShownAndHandedToTheProgram) {
  Selecting r(shell::MakerApply::RememberedType);
  r.screen.keys.text("1\r5\r").key(keys::Esc);
  r.ds->typ_manu();
  EXPECT_EQ(r.selection.typno, 1);
  EXPECT_EQ(r.selection.TypeCurrent[0], 1);
  EXPECT_EQ(r.counting->set_ups, 1);
  EXPECT_EQ(r.counting->drawn, 1);
  EXPECT_EQ(r.counting->chosen, 1);
  EXPECT_EQ(r.zone_draws, std::vector<int>{1});
  EXPECT_EQ(r.screen.trimmed(1).substr(40), "*TYPE: A1");
}

TEST(DeviceSelection, AMakerWithoutTypesShowsTheLabelAloneAndItsMenuAcceptsNothing) {
  static constexpr std::array<Row, 1> none = {{{nullptr}}};
  static constexpr std::array<device::MakerEntry<Row>, 2> makers = {{{"EMPTY", none}, {nullptr, {}}}};
  Screen screen("tms370-mcu");
  shell::SelectionProfile profile;
  profile.type_setup = [&] { return std::make_unique<shell::NamesOnlySetup<Row>>(device::TypeTables<Row>::terminated(makers)); };
  profile.type_menu = shell::stepped_full_width_type_form();
  profile.status = shell::status_layout_a();
  device::Selection selection;
  selection.set_type_counts(std::vector<int>{0});
  shell::ZoneGlobals zones;
  shell::DeviceSelection ds(profile, screen.con, selection, zones, "V1");
  EXPECT_FALSE(ds.type_setup());
  ds.stat_zone();
  EXPECT_EQ(screen.trimmed(1).substr(40), "*TYPE:");
  screen.keys.text("0\r").key(keys::Esc);
  ds.typ_manu();
  EXPECT_EQ(screen.keys.keys_left(), 0u);
  EXPECT_EQ(selection.typno, 0);
}

// The tms320e-dsp edition 2 names the TMS320E adaptor PLCC-320; other names and other
// editions keep the type's name.
TEST(DeviceSelection, AnEditionRenamesTheAdaptorItNames) {
  struct Named final : shell::TypeSetup {
    explicit Named(std::string name) : name(std::move(name)) {}
    device::TypeTables<Row> t = device::TypeTables<Row>::terminated(kMakers);
    std::string name;
    const device::MakerTypeTables& tables() const override { return t; }
    bool set_up(shell::TypeSetupContext&) override { return true; }
    std::string adaptor_name() const override { return name; }
  };
  struct Case {
    const char* adaptor;
    int cooperation;
    const char* shown;
  };
  for (const Case& c : {Case{"TMS320E", 2, "PLCC-320"}, Case{"TMS320E", 1, "TMS320E"}, Case{"TMS320E1P", 2, "TMS320E1P"}}) {
    Screen screen("tms320e-dsp");
    const shell::SelectionProfile& profile = programs::profile_for("tms320e-dsp")->selection;
    device::Selection selection;
    shell::ZoneGlobals zones;
    shell::DeviceSelection ds(profile, screen.con, selection, zones, "V3.20");
    ds.use_setup(std::make_unique<Named>(c.adaptor));
    ds.set_cooperation(c.cooperation);
    EXPECT_EQ(ds.adaptor_name(), c.shown) << c.adaptor << " " << c.cooperation;
    EXPECT_EQ(ds.field("adaptor"), c.shown);
  }
}

}  // namespace
