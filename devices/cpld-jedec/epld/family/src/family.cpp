#include <functional>

#include "cpld_kit/jedec_layout.hpp"
#include "epld/editors.hpp"
#include "epld/ep1210.hpp"
#include "epld/ep1810.hpp"
#include "epld/ep324.hpp"
#include "epld/module.hpp"
#include "epld/reports.hpp"
#include "epld/types.hpp"
#include "epld_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/ep1210.hpp"
#include "sim/chips/cpld-jedec/ep1810.hpp"
#include "sim/chips/cpld-jedec/ep324.hpp"
#include "epld_family/screens.hpp"
#include "device/row_rules.hpp"

namespace epld_family {
namespace {

namespace jedec = formats::jedec;
using epld::EpldTypeRow;

// What tells one classic EPLD program from another.
struct EpldProgram {
  std::string deliverable;
  device::TypeTables<EpldTypeRow> tables;
  epld::Geometry geometry;
  epld::ReportForm report;
  std::function<std::unique_ptr<epld::EpldDriver>(port::Port&, const device::Selection&)> driver;
  // A blank part of the selected type, or the part a description names.
  std::function<std::unique_ptr<sim::ChipModel>(const device::Selection&, std::string_view)> part;
  // The fuse-map editors of the menu's keys beyond the frame's grid editor.
  std::function<void(epld::EpldModule&, console::fuse::EditorHooks&)> editors;
  bool security = true;  // else the security key says the part has none
};

// The zone is the type's fuse total.
class EpldSetup final : public shell::TypeSetup {
 public:
  EpldSetup(device::TypeTables<EpldTypeRow> tables, std::uint32_t total) : tables_(std::move(tables)), total_(total) {}
  const shell::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    using Row = EpldTypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no inputs or terms", [](const Row& r) { return r.inputs > 0 && r.terms > 0; }},
    };
    return device::rule_faults<Row>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    if (!tables_.valid(c.selection.mfgno, c.selection.typno)) return false;
    shell::zone_from_type(c.zones, total_);
    return true;
  }

 private:
  device::TypeTables<EpldTypeRow> tables_;
  std::uint32_t total_;
};

class EpldFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  explicit EpldFamily(EpldProgram program) : p_(std::move(program)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [tables = p_.tables, total = p_.geometry.total()] { return std::make_unique<EpldSetup>(tables, total); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& program) override {
    auto module = std::make_unique<epld::EpldModule>(
        epld::EpldContext{*program.port(), program.console(), program.buffers().main, program.buffers().second,
                          program.selection()},
        p_.driver(*program.port(), program.selection()), p_.geometry, p_.report);
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    return p_.part(s, description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set = epld_screens(p_.deliverable);
    if (set && !p_.security) {
      operations::ScreenEntry none;
      none.screen = operations::Screen::Security;
      none.flow = operations::Flow::Own;
      none.own = [](operations::Desk& desk) { epld::secure_ep324(desk.console); };
      set->screens.push_back(std::move(none));
    }
    return set;
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel, and the device display's view of the work buffer.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.fuse_map = [this, &program] {
      operations::FuseMapView view;
      const epld::Geometry& g = p_.geometry;
      view.row_length = g.inputs;
      view.rows = g.terms;
      for (const epld::Region& r : g.further) view.sections.push_back({r.first, r.count});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  jedec::FuseGeometry geometry(shell::Program&) const override {
    jedec::FuseGeometry g;
    g.fuse_count = p_.geometry.total();
    g.row_length = p_.geometry.inputs;
    g.row_count = p_.geometry.terms;
    for (const epld::Region& r : p_.geometry.further) g.groups.push_back({r.first, r.count});
    return g;
  }
  jedec::BodyWriter body_writer() override { return cpld_kit::body_writer(epld::jedec_layout(p_.geometry)); }

  void add_editors(shell::Program&, console::fuse::EditorHooks& hooks) override {
    if (module_ && p_.editors) p_.editors(*module_, hooks);
  }

  // The TARGET ZONE's checksum counts every fuse of the type; a JEDEC file stores none
  // past them.
  void bind_own_screens(shell::Program& program) override {
    const std::uint32_t total = p_.geometry.total();
    const epld::Geometry g = p_.geometry;
    program.target_zone().type_facts = [total, g](shell::ZoneLimits& limits) {
      limits.fuse_count = total;
      limits.geometry = {g.terms, g.inputs, total - g.array()};
    };
    programs::bind_bounded_jedec_files(program, [total] { return total; });
  }

 private:
  EpldProgram p_;
  epld::EpldModule* module_ = nullptr;  // owned by the run, made by make_module
};

sim::chips::Ep1810Class ep1810_blank_class(const device::Selection& s) {
  using sim::chips::Ep1810Class;
  if (s.mfgno == epld::kAltera) return s.typno >= 1 && s.typno <= 5 ? Ep1810Class::A88 : Ep1810Class::A95;
  if (s.mfgno == epld::kTi && s.typno == 1) return Ep1810Class::A89;
  return Ep1810Class::None;
}

}  // namespace

std::unique_ptr<programs::Family> ep1810_family() {
  EpldProgram p{"ep1810-epld", epld::ep1810_tables(), epld::ep1810_geometry(), epld::ReportForm::ShowErrorAt};
  p.driver = [](port::Port& port, const device::Selection& s) {
    return std::make_unique<epld::Ep1810Driver>(port, s);
  };
  p.part = [](const device::Selection& s, std::string_view description) -> std::unique_ptr<sim::ChipModel> {
    std::string error;
    if (!description.empty()) return sim::chips::make_ep1810(description, error);
    return sim::chips::blank_ep1810(ep1810_blank_class(s), epld::ep1810_turbo_lock(s.typno));
  };
  p.editors = [](epld::EpldModule& m, console::fuse::EditorHooks& hooks) {
    using console::fuse::Editor;
    hooks[Editor::Device1] = [&m] {
      epld::array_edit(m.console(), m.work(), {480, 88, "Symbol :  0=intact,     1=blow "});
    };
    hooks[Editor::Architecture] = [&m] { epld::arch_edit_ep1810(m.console(), m.work()); };
    hooks[Editor::Device2] = [&m] { epld::line_edit(m.console(), m.work(), epld::miser_form_ep1810()); };
    hooks[Editor::Device3] = [&m] { epld::line_edit(m.console(), m.work(), epld::turbo_form_ep1810()); };
  };
  return std::make_unique<EpldFamily>(std::move(p));
}

std::unique_ptr<programs::Family> ep324_family() {
  EpldProgram p{"ep324-epld", epld::ep324_tables(), epld::ep324_geometry(), epld::ReportForm::OpResult};
  p.driver = [](port::Port& port, const device::Selection&) { return std::make_unique<epld::Ep324Driver>(port); };
  p.part = [](const device::Selection&, std::string_view description) -> std::unique_ptr<sim::ChipModel> {
    std::string error;
    return sim::chips::make_ep324(description.empty() ? "ep324" : description, error);
  };
  p.editors = [](epld::EpldModule& m, console::fuse::EditorHooks& hooks) {
    using console::fuse::Editor;
    hooks[Editor::Device1] = [&m] { epld::array_edit(m.console(), m.work(), {394, 120}); };
    hooks[Editor::Architecture] = [&m] { epld::line_edit(m.console(), m.work(), epld::arch_form_ep324()); };
    hooks[Editor::Device2] = [&m] { epld::line_edit(m.console(), m.work(), epld::turbo_form_ep324()); };
  };
  p.security = false;
  return std::make_unique<EpldFamily>(std::move(p));
}

std::unique_ptr<programs::Family> ep1210_family() {
  EpldProgram p{"ep1210-epld", epld::ep1210_tables(), epld::ep1210_geometry(), epld::ReportForm::OpErrorMsg};
  p.driver = [](port::Port& port, const device::Selection&) { return std::make_unique<epld::Ep1210Driver>(port); };
  p.part = [](const device::Selection&, std::string_view description) -> std::unique_ptr<sim::ChipModel> {
    std::string error;
    return sim::chips::make_ep1210(description.empty() ? "ep1210" : description, error);
  };
  p.editors = [](epld::EpldModule& m, console::fuse::EditorHooks& hooks) {
    using console::fuse::Editor;
    hooks[Editor::Architecture] = [&m] { epld::line_edit(m.console(), m.work(), epld::arch_form_ep1210()); };
    hooks[Editor::Device1] = [&m] { epld::line_edit(m.console(), m.work(), epld::turbo_form_ep1210()); };
  };
  return std::make_unique<EpldFamily>(std::move(p));
}

}  // namespace epld_family
