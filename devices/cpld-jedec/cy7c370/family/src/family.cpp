#include "cy7c370/module.hpp"
#include "cy7c370/types.hpp"
#include "cy7c370_family/family.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/cy7c37x.hpp"
#include "cy7c370_family/screens.hpp"
#include "device/row_rules.hpp"

namespace cy7c370_family {
namespace {

// The zone is the packed bytes of the type's map and its user ID byte; the adaptor of
// its row; the ID check on again at every type chosen.
class Cy37xSetup final : public shell::FuseMapSetup<cy7c370::Cy37xTypeRow> {
 public:
  explicit Cy37xSetup(std::function<void()> chosen)
      : FuseMapSetup(
            cy7c370::type_tables(), [](int type) { return cy7c370::geometry(type).bytes(); }, std::move(chosen)) {}
  std::string adaptor_name() const override { return cy7c370::type_row(type()).adaptor; }
  std::vector<std::string> row_faults() const override {
    using Row = cy7c370::Cy37xTypeRow;
    static constexpr device::RowRule<Row> kRules[] = {
        {"no rows, terms or blocks", [](const Row& r) { return r.n_rows > 0 && r.n_terms > 0 && r.n_blocks > 0; }},
        {"no adaptor", [](const Row& r) { return r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<Row>(cy7c370::type_tables(), kRules);
  }
};

class Cy37xFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return programs::setups_telling<Cy37xSetup>(module_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<cy7c370::Cy37xModule>(
        cy7c370::Cy37xContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (!description.empty()) return sim::chips::make_cy37x(description, error);
    sim::chips::Cy37xPart part;
    part.device_class = cy7c370::geometry(s.typno).device_class;
    return std::make_unique<sim::chips::Cy37xChip>(part);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return cy7c370_screens();
  }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program&) {
      if (module_) module_->internal_manu();
    });
    program.set_menu(shell::MenuAction::Edit, [this](shell::Program&) {
      if (module_) module_->fuse_manu();
    });
    program.set_menu(shell::MenuAction::DisplayBuffer, [this](shell::Program&) {
      if (module_) module_->display_buffer();
    });
    program.set_menu(shell::MenuAction::DisplayDevice, [this](shell::Program&) {
      if (module_) module_->display_device();
    });
    programs::bind_module_jedec_files<cy7c370::Cy37xModule>(
        program, module_, [](cy7c370::Cy37xModule& m) { return cy7c370::geometry(m.type()).bytes() - 1; });
  }

 private:
  cy7c370::Cy37xModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> cy7c370_family() { return std::make_unique<Cy37xFamily>(); }

}  // namespace cy7c370_family
