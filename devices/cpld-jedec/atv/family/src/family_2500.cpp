#include "atv/module_2500.hpp"
#include "atv_family/family.hpp"
#include "atv_family/operation_screens.hpp"
#include "device/row_rules.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/atv2500.hpp"

namespace atv_family {
namespace {

// The zone spans the map's fuses, the ATV 2500B's extra line included.
class Atv2500Setup final : public shell::TypeSetup {
 public:
  Atv2500Setup() : tables_(atv::atv2500_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = atv::Atv2500TypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no columns or lines", [](const Row& r) { return r.columns > 0 && r.lines > 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.row(c.selection.mfgno, c.selection.typno)) return false;
    shell::zone_from_type(c.zones, atv::atv2500_geometry(c.selection.mfgno, c.selection.typno).end());
    return true;
  }

 private:
  device::TypeTables<atv::Atv2500TypeRow> tables_;
};

class Atv2500Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Atv2500Setup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<atv::Atv2500Module>(
        atv::AtvContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.target_zone().type_facts = [](shell::ZoneLimits& limits) {
      limits.fuse_count = atv::atv2500_geometry(limits.maker, limits.type).end();
    };
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_atv2500(description, error);
    sim::chips::Atv2500Part part;
    part.kind = atv::atv2500_geometry(s.mfgno, s.typno).has_extra() ? sim::chips::Atv2500Kind::B : sim::chips::Atv2500Kind::H;
    return std::make_unique<sim::chips::Atv2500Chip>(part);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::pof_set({add_screens, add_2500_security});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<atv::Atv2500Module>(program, module_, [](atv::Atv2500Module& m) {
      return m.geometry().end() - 1;
    });
  }

 private:
  atv::Atv2500Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> plv2500_family() { return std::make_unique<Atv2500Family>(); }

}  // namespace atv_family
