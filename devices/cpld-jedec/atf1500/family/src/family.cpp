#include "atf1500/module.hpp"
#include "atf1500_family/family.hpp"
#include "device/code.hpp"
#include "programs/family_frame.hpp"
#include "programs/file_menus.hpp"
#include "sim/chips/cpld-jedec/atf1500.hpp"
#include "sim/chips/cpld-jedec/atf1508.hpp"
#include "atf1500_family/screens.hpp"

namespace atf1500_family {
namespace {

// The zone is the packed bytes of the type's fuses; the adaptor of its row; the menu's
// switch says whether S may act (not on the ATF1500/L).
class AtfSetup final : public shell::FuseMapSetup<atf1500::AtfTypeRow> {
 public:
  explicit AtfSetup(std::function<void()> chosen)
      : FuseMapSetup(
            atf1500::type_tables(), [](int type) { return (atf1500::geometry(type).fuses + 7) / 8; },
            std::move(chosen)) {}
  std::string adaptor_name() const override { return atf1500::type_row(type()).adaptor; }
  void menu_state(shell::MenuState& state) const override { state.device_switch = type() != 0; }
  std::vector<std::string> row_faults() const override { return atf1500::row_faults(atf1500::type_tables()); }
};

// What the target zone's checksum needs of a type: its class and geometry words.
void type_facts(shell::ZoneLimits& limits) {
  const atf1500::AtfTypeRow& row = atf1500::type_row(limits.type);
  limits.kind = device::code(row.device_class);
  limits.geometry.assign(3, 0);
  for (std::uint16_t w : row.w) limits.geometry.push_back(w);
}

class AtfFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override { return programs::setups_telling<AtfSetup>(module_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    auto module = std::make_unique<atf1500::AtfModule>(
        atf1500::AtfContext{*p.port(), p.console(), p.buffers().main, p.buffers().second, p.selection()});
    module_ = module.get();
    p.target_zone().type_facts = type_facts;
    return module;
  }

  // A blank part of the selected type, or the part DEVPROG_SIM_CHIP describes.
  std::unique_ptr<sim::ChipModel> described_part(const device::Selection& s, std::string_view description,
                                                 std::string& error) override {
    if (description.rfind("atf1508", 0) == 0) return sim::chips::make_atf1508(description, error);
    if (!description.empty()) return sim::chips::make_atf1500(description, error);
    switch (atf1500::device_class(s.typno)) {
      case atf1500::kClass1500: return sim::chips::make_atf1500("atf1500", error);
      case atf1500::kClass1500A: return sim::chips::make_atf1500("atf1500a", error);
      default: return sim::chips::make_atf1508("atf1508", error);
    }
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return atf1500_screens();
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { programs::fit_target_zone(program, desk); }

  void bind_own_screens(shell::Program& program) override {
    program.set_menu(shell::MenuAction::InternalMenu, [this](shell::Program&) {
      if (module_) module_->internal_manu();
    });
    program.set_menu(shell::MenuAction::Auto, [this](shell::Program&) {
      if (module_) module_->auto_manu();
    });
    programs::bind_fuse_map_keys(program, module_);
    programs::bind_module_jedec_files<atf1500::AtfModule>(program, module_,
                                              [](atf1500::AtfModule& m) {
                                                return (atf1500::geometry(m.type()).fuses + 7) / 8 - 1;
                                              });
  }

 private:
  atf1500::AtfModule* module_ = nullptr;  // owned by the run, made by make_module
};

}  // namespace

std::unique_ptr<programs::Family> atf1500_family() { return std::make_unique<AtfFamily>(); }

}  // namespace atf1500_family
