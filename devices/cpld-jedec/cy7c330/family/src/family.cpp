#include "cpld_kit/jedec_layout.hpp"
#include "cy7c330/jedec.hpp"
#include "cy7c330/module.hpp"
#include "cy7c330/types.hpp"
#include "cy7c330_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/cy7c33x.hpp"
#include "device/row_rules.hpp"

namespace cy7c330_family {
namespace {

namespace jedec = formats::jedec;
using cy7c330::Cy33xTypeRow;

// The zone is the type's fuse total; the checksum's words are the row's geometry.
class Cy33xSetup final : public shell::TypeSetup {
 public:
  Cy33xSetup() : tables_(cy7c330::type_tables()) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = Cy33xTypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no columns or rows", [](const Row& r) { return r.cols > 0 && r.rows > 0; }},
        {"columns not in true and complement pairs", [](const Row& r) { return r.cols % 2 == 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.row(c.selection.mfgno, c.selection.typno)) return false;
    shell::zone_from_type(c.zones, cy7c330::geometry(c.selection.typno).total());
    return true;
  }

 private:
  device::TypeTables<Cy33xTypeRow> tables_;
};

sim::chips::Cy33xKind kind_of(int type) {
  switch (cy7c330::kind_of(type)) {
    case cy7c330::Kind::Cy7c330: return sim::chips::Cy33xKind::Cy7c330;
    case cy7c330::Kind::Cy7c331: return sim::chips::Cy33xKind::Cy7c331;
    case cy7c330::Kind::Cy7c332: return sim::chips::Cy33xKind::Cy7c332;
    case cy7c330::Kind::Cy7b333b: return sim::chips::Cy33xKind::Cy7b333b;
  }
  return sim::chips::Cy33xKind::Cy7c330;
}

class Cy33xFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Cy33xSetup>(); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<cy7c330::Cy33xModule>(
        cy7c330::Cy33xContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_cy33x(description, error);
    sim::chips::Cy33xPart part;
    part.kind = kind_of(s.typno);
    return std::make_unique<sim::chips::Cy33xChip>(part);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::fuse_map_set({operations::fuse_map_members::module_reported_screens});
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel; the device display's view of the work copy: the array by rows,
  // the architecture fuses in lines of a row's length, the miser bits on one line.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.fuse_map = [&program] {
      const cy7c330::Geometry g = cy7c330::geometry(program.selection().typno);
      operations::FuseMapView view;
      view.row_length = g.cols;
      view.rows = g.rows;
      operations::FuseMapView::Block arch{g.array(), g.cols, g.cols ? g.archfuses / g.cols : 0, {}};
      if (const std::uint32_t rest = g.cols ? g.archfuses % g.cols : g.archfuses)
        arch.sections.push_back({g.array() + arch.rows * g.cols, rest});
      view.blocks.push_back(arch);
      if (g.miserbits) view.sections.push_back({g.miser(), g.miserbits});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    const cy7c330::Geometry g = cy7c330::geometry(program.selection().typno);
    jedec::FuseGeometry f;
    f.fuse_count = g.total();
    f.row_length = g.cols;
    f.row_count = g.rows;
    f.groups.push_back({g.array(), g.archfuses});
    if (g.miserbits) f.groups.push_back({g.miser(), g.miserbits});
    return f;
  }
  jedec::BodyWriter body_writer() override {
    return [](std::string& out, const jedec::FuseImage& image, const jedec::FuseGeometry& g) {
      cpld_kit::layout_body(out, image, g, cy7c330::jedec_layout(g));
    };
  }

  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [](shell::ZoneLimits& limits) {
      const cy7c330::Geometry g = cy7c330::geometry(limits.type);
      limits.geometry = {g.cols, g.rows, g.archfuses, g.miserbits};
    };
    program.set_menu(shell::MenuAction::Edit, [this](shell::Program& p) {
      if (!module_) return;
      module_->fuse_edit();
      p.target_zone().target_zone(1, p.zones(), p.buffers().main);
    });
    programs::bind_bounded_jedec_files(program, [&program] {
      return std::uint64_t(cy7c330::geometry(program.selection().typno).total());
    });
  }

 private:
  cy7c330::Cy33xModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> cy7c330_family() { return std::make_unique<Cy33xFamily>(); }

}  // namespace cy7c330_family
