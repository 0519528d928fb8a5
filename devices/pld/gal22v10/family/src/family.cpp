#include "gal22v10_family/family.hpp"

#include <array>

#include "gal22v10/module.hpp"
#include "gal22v10/types.hpp"
#include "programs/family_frame.hpp"
#include "sim/chips/pld/gal22v10.hpp"
#include "sim/chips/pld/palce22v10.hpp"

namespace gal22v10_family {
namespace {

namespace jedec = formats::jedec;
using gal22v10::Geometry;

class Gal22v10Family final : public programs::Family, public programs::FuseMapProvider {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<shell::NamesOnlySetup<gal22v10::TypeRow>>(gal22v10::type_tables(), gal22v10::row_faults); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<gal22v10::Module>(
        gal22v10::ModuleContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // The gang adaptor DEVPROG_SIM_CHIP describes (GAL22V10 or PALCE22V10 parts); without
  // one, four blank parts of the selected maker and type.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& selection,
                                                 std::string_view description) override {
    if (!description.empty()) {
      if (auto gal = sim::chips::make_gal22v10_chip(description)) return gal;
      return sim::chips::make_palce22v10_chip(description);
    }
    if (selection.mfgno == gal22v10::kLattice) return sim::chips::make_gal22v10_chip("gal22v10");
    if (selection.mfgno == gal22v10::kNs) return sim::chips::make_gal22v10_chip("gal22v10:ns,ns,ns,ns");
    static constexpr std::array<const char*, 5> kAmdParts{
        "palce22v10:hq,hq,hq,hq", "palce22v10:z,z,z,z", "palce22v10:h4,h4,h4,h4", "palce22v10:q4,q4,q4,q4",
        "palce22v10:hq5,hq5,hq5,hq5"};
    if (selection.mfgno == gal22v10::kAmd && selection.typno >= 0 && selection.typno < int(kAmdParts.size()))
      return sim::chips::make_palce22v10_chip(kAmdParts[std::size_t(selection.typno)]);
    return nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::gang_set(operations::GangAuto::SecurityBelowBox);
  }

  programs::FuseMapProvider* fuse_map() override { return this; }

  // The TARGET ZONE panel, the maker's label over the socket headings, and the device
  // display's view of the map a read left in image 0 of the work buffer.
  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.socket_label = [&program]() -> std::string_view {
      return program.selection().mfgno == gal22v10::kAmd ? "ID Code: " : "Algorithm: ";
    };
    desk.fuse_map = [&program] {
      const Geometry g = gal22v10::selected_geometry(program.selection());
      operations::FuseMapView view;
      view.row_length = std::uint32_t(g.term_len);
      view.rows = std::uint32_t(g.term_count);
      view.sections.push_back({std::uint32_t(g.arch_base()), std::uint32_t(g.arch_count)});
      if (g.ues_count) view.sections.push_back({std::uint32_t(g.ues_base()), std::uint32_t(g.ues_count)});
      const console::Buffer& work = program.buffers().second;
      view.fuse = [&work](std::uint32_t n) { return char(work.ReadBuffer(n)); };
      return view;
    };
  }

  jedec::FuseGeometry geometry(shell::Program& program) const override {
    return gal22v10::jedec_geometry(gal22v10::selected_geometry(program.selection()), "");
  }
  jedec::BodyWriter body_writer() override { return jedec::gal_v8_body; }
  int images() const override { return gal22v10::kSockets; }
  std::optional<jedec::FuseGroup> signature_fuses(shell::Program& program) const override {
    const Geometry g = gal22v10::selected_geometry(program.selection());
    if (!g.ues_count) return std::nullopt;
    return jedec::FuseGroup{std::uint64_t(g.ues_base()), std::uint64_t(g.ues_count)};
  }

  void add_editors(shell::Program&, console::fuse::EditorHooks& hooks) override {
    hooks[console::fuse::Editor::Architecture] = [this] {
      if (module_) module_->edit_xorsyn();
    };
    hooks[console::fuse::Editor::Device1] = [this] {
      if (module_) module_->edit_s0s1();
    };
  }

  // The status zone's checksum counts the selected type's fuses: the array, the
  // architecture fuses and the UES fuses of the GAL types.
  void bind_own_screens(shell::Program& program) override {
    program.target_zone().type_facts = [&program](shell::ZoneLimits& limits) {
      const Geometry g = gal22v10::selected_geometry(program.selection());
      limits.geometry = {std::uint32_t(g.term_len), std::uint32_t(g.term_count), std::uint32_t(g.arch_count),
                         std::uint32_t(g.ues_count)};
    };
  }

 private:
  gal22v10::Module* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> gal22v10_family() { return std::make_unique<Gal22v10Family>(); }

}  // namespace gal22v10_family
