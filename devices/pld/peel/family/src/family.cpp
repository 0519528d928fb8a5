#include "peel_family/family.hpp"

#include <optional>

#include "console/fuse_editor.hpp"
#include "peel/module.hpp"
#include "peel_family/family_parts.hpp"
#include "peel_family/screens.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/pld/peel18cv8.hpp"
#include "sim/chips/pld/peel22cv10.hpp"

namespace peel_family {

namespace {

namespace jedec = formats::jedec;
namespace fuse = console::fuse;

// The blank part of the selected type on the 22CV10 adaptor.
const char* cv10_kind(const peel::Layout& l) {
  if (l.ns) return "ns";
  if (l.cg10) return "cg10";
  return l.four_fuse_22cv10 ? "z" : "cv10";
}

class PeelFamily final : public programs::Family, public programs::FuseMapProvider {
 public:
  PeelFamily(std::string deliverable, peel::Program kind)
      : deliverable_(std::move(deliverable)), kind_(kind), tables_(peel::type_tables(kind)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [tables = tables_] { return std::make_unique<shell::NamesOnlySetup<peel::PeelTypeRow>>(tables, peel::row_faults); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto module = std::make_unique<peel::PeelModule>(*p.port(), kind_, p.buffers().main, p.buffers().second);
    run_.emplace(Run{p, *module});
    return module;
  }

  std::vector<std::string> model_words() const override {
    return {kind_ == peel::Program::Cv8 ? sim::chips::kPeel18Model : sim::chips::kPeel22Model};
  }

  // The adaptor DEVPROG_SIM_CHIP describes; without one, four blank parts of the
  // selected type.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (kind_ == peel::Program::Cv8) {
      return sim::chips::make_peel18cv8_chip(description.empty() ? std::string_view(sim::chips::kPeel18Model) : description);
    }
    if (!description.empty()) return sim::chips::make_peel22cv10_chip(description);
    const std::optional<peel::Layout> l = peel::selected_layout(kind_, tables_, s);
    if (!l) return nullptr;
    const std::string part = cv10_kind(*l);
    return sim::chips::make_peel22cv10_chip(std::string(sim::chips::kPeel22Model) + ":" + part + "," + part + "," + part + "," + part);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return peel_screens([this] { return run_ ? &*run_ : nullptr; });
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    const std::optional<peel::Layout> l = peel::selected_layout(kind_, tables_, program.selection());
    return l ? jedec_geometry(*l) : jedec::FuseGeometry{};
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }

  // peel22cv10's menu: 1 the grid, 2 architecture, 3 zero bit, 4 signature; peel18cv8's:
  // 1 its array editor (the same grid), 2 architecture.
  void add_editors(shell::Program&, fuse::EditorHooks& hooks) override {
    hooks[fuse::Editor::Architecture] = [this] {
      if (run_) edit_arch(*run_);
    };
    if (kind_ == peel::Program::Cv8) {
      hooks[fuse::Editor::Device1] = hooks[fuse::Editor::Grid];
      return;
    }
    hooks[fuse::Editor::Device1] = [this] {
      if (run_) edit_zerobit(*run_);
    };
    hooks[fuse::Editor::Device2] = [this] {
      if (run_) edit_signature(*run_);
    };
  }

  // Key 7 lists the fuse map in the programs' own JEDEC form. The checksum of the
  // status zone counts columns x rows + the architecture, zero-bit and signature fuses.
  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [this, &program](shell::ZoneLimits& limits) {
      const std::optional<peel::Layout> l = peel::selected_layout(kind_, tables_, program.selection());
      if (!l) return;
      limits.geometry = {std::uint32_t(l->columns), std::uint32_t(l->rows), std::uint32_t(l->arch + l->zero + l->sig)};
    };
    program.set_menu(shell::MenuAction::DisplayBuffer, [this](shell::Program&) {
      if (run_) dspfuse_manu(*run_);
    });
  }

 private:
  std::string deliverable_;
  peel::Program kind_;
  device::TypeTables<peel::PeelTypeRow> tables_;
  mutable std::optional<Run> run_;  // the run and the module it owns, made by make_module
};

}  // namespace

jedec::FuseGeometry jedec_geometry(const peel::Layout& l) {
  jedec::FuseGeometry g;
  g.fuse_count = std::uint64_t(l.fuse_count());
  g.row_length = std::uint64_t(l.columns);
  g.row_count = std::uint64_t(l.rows);
  g.groups.push_back({std::uint64_t(l.arch_base()), std::uint64_t(l.arch)});
  if (l.four_fuse_22cv10) {
    g.groups.push_back({std::uint64_t(l.zero_base()), std::uint64_t(l.zero)});
    g.groups.push_back({std::uint64_t(l.sig_base()), std::uint64_t(l.sig)});
  }
  return g;
}

std::unique_ptr<programs::Family> peel_family(std::string deliverable) {
  const std::optional<peel::Program> kind = peel::program_of(deliverable);
  if (!kind) return nullptr;
  return std::make_unique<PeelFamily>(std::move(deliverable), *kind);
}

}  // namespace peel_family
