#include "gal_v8_family/family.hpp"

#include "gal16v8/module.hpp"
#include "gal16v8/types.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/pld/gal_catalog.hpp"

namespace gal_v8_family {
namespace {

namespace jedec = formats::jedec;

class V8Family final : public programs::Family, public programs::FuseMapProvider {
 public:
  V8Family(std::string deliverable, device::TypeTables<gal16v8::V8TypeRow> tables, V8Parts parts)
      : deliverable_(std::move(deliverable)), tables_(std::move(tables)), parts_(std::move(parts)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [tables = tables_] { return std::make_unique<shell::NamesOnlySetup<gal16v8::V8TypeRow>>(tables, gal16v8::row_faults); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module =
        parts_.make_module({*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& selection, std::string_view description,
                                                 std::string& error) override {
    return parts_.simulated_part(selection, description, error);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::gang_set(operations::GangAuto::Model);
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel after a read, and the device display's view of the fuse map
  // the read left in image 0 of the work buffer (the array rows and the XOR, UES, AC1,
  // PTD and SYN/AC0 lines).
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.fuse_map = [this, &program] {
      operations::FuseMapView view;
      if (!module_) return view;
      const gal16v8::FuseLayout f = module_->layout();
      view.row_length = std::uint32_t(f.cols);
      view.rows = std::uint32_t(f.terms);
      for (const gal16v8::FuseSection& s : f.sections())
        view.sections.push_back({std::uint32_t(s.first), std::uint32_t(s.length)});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  // The selected type's fuse map; the save screen names the type.
  jedec::FuseGeometry geometry(shell::Program& program) const override {
    return gal16v8::jedec_geometry(gal16v8::selected_layout(tables_, program.selection()), "");
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }
  int images() const override { return gal16v8::kSockets; }
  std::optional<jedec::FuseGroup> signature_fuses(shell::Program& program) const override {
    const gal16v8::FuseLayout f = gal16v8::selected_layout(tables_, program.selection());
    return jedec::FuseGroup{std::uint64_t(f.uesbase), std::uint64_t(f.uesn)};
  }

  // The module's editors work on image 0 of the work buffer the fuse-map menu fills.
  void add_editors(shell::Program&, console::fuse::EditorHooks& hooks) override {
    hooks[console::fuse::Editor::Architecture] = [this] {
      if (module_) module_->edit_arch();
    };
    hooks[console::fuse::Editor::ProductTermDisable] = [this] {
      if (module_) module_->edit_ptd();
    };
  }

 private:
  std::string deliverable_;
  device::TypeTables<gal16v8::V8TypeRow> tables_;
  V8Parts parts_;
  gal16v8::V8GangModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> v8_family(std::string deliverable, device::TypeTables<gal16v8::V8TypeRow> tables,
                                            V8Parts parts) {
  return std::make_unique<V8Family>(std::move(deliverable), std::move(tables), std::move(parts));
}

std::unique_ptr<programs::Family> v8_family(std::string deliverable) {
  auto variant = gal16v8::gal_variant(deliverable);
  auto tables = gal16v8::type_tables(deliverable);
  if (!variant || !tables) return nullptr;
  V8Parts parts;
  parts.make_module = [variant = *variant, tables = *tables](gal16v8::GangContext context) {
    return std::make_unique<gal16v8::GalModule>(context, variant, tables);
  };
  // The gang adaptor DEVPROG_SIM_CHIP describes; without one, four blank parts that suit
  // the selected type: the "A" generation for type 1, the first for type 0, NS parts for
  // the NS maker.
  parts.simulated_part = [model = deliverable.substr(0, deliverable.find('-'))](
                             const device::Selection& selection, std::string_view description, std::string& error) {
    if (!description.empty()) return sim::chips::make_gal_chip(description, error);
    std::string part = selection.typno == 1 ? "a" : "first";
    if (selection.mfgno == gal16v8::kNs) part += "+ns";
    return sim::chips::make_gal_chip(model + ":" + part + "," + part + "," + part + "," + part, error);
  };
  return v8_family(std::move(deliverable), std::move(*tables), std::move(parts));
}

}  // namespace gal_v8_family
