#include "device/row_rules.hpp"
#include "mapl/module.hpp"
#include "mapl_family/family.hpp"
#include "mapl_family/operation_screens.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/mapl.hpp"

namespace mapl_family {
namespace {

// Only the names and the type: the regions follow from the row; no adaptor name is
// known for the MAPL types, so the adaptor line names none.
class MaplSetup final : public shell::TypeSetup {
 public:
  MaplSetup() : tables_(mapl::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = mapl::MaplTypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no W or R word", [](const Row& r) { return r.w[0] > 0 && r.w[1] > 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override { return tables_.valid(c.selection.mfgno, c.selection.typno); }

 private:
  device::TypeTables<mapl::MaplTypeRow> tables_;
};

void type_facts(shell::ZoneLimits& limits) {
  limits.geometry.clear();
  for (std::uint16_t w : mapl::type_row(limits.type).w) limits.geometry.push_back(w);
}

class MaplFuseMap final : public programs::FuseMapProvider {
 public:
  formats::jedec::FuseGeometry geometry(shell::Program& p) const override {
    const int type = p.selection().typno;
    const mapl::Regions r = mapl::regions(type);
    formats::jedec::FuseGeometry g;
    g.fuse_count = mapl::fuse_count(type);
    g.row_length = std::uint64_t(r.array.width);
    g.row_count = std::uint64_t(r.array.rows);
    return g;
  }
  formats::jedec::BodyWriter body_writer() override {
    return [this](std::string& out, const formats::jedec::FuseImage& image, const formats::jedec::FuseGeometry&) {
      mapl::mapl_body(out, image, selection_ ? selection_->typno : 0);
    };
  }
  void select(const device::Selection& s) { selection_ = &s; }

 private:
  const device::Selection* selection_ = nullptr;  // the run's, once its module is made
};

class MaplFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<MaplSetup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<mapl::MaplModule>(
        mapl::MaplContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    fuse_map_.select(p.selection());
    p.target_zone().type_facts = type_facts;
    return module;
  }

  // A blank part of the selected type (a MAPL 144 for the MAPL 244, which no part answers).
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_mapl(description, error);
    return sim::chips::make_mapl(s.typno == mapl::kMapl128 ? "mapl128" : "mapl144", error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::fuse_map_set({add_screens});
  }

  programs::FuseMapProvider* fuse_map() override { return &fuse_map_; }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    programs::bind_fuse_map_keys(program, module_);
  }

 private:
  mapl::MaplModule* module_ = nullptr;  // owned by the run, made by make_module
  MaplFuseMap fuse_map_;
};

}  // namespace

std::unique_ptr<programs::Family> mapl_family() { return std::make_unique<MaplFamily>(); }

}  // namespace mapl_family
