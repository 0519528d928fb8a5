#include "mcs51_family/family.hpp"

#include <optional>

#include "mcs51/module.hpp"
#include "mcu_eprom/engine.hpp"
#include "programs/family_frame.hpp"
#include "screens.hpp"
#include "setup.hpp"
#include "sim/chips/mcu/mcs51.hpp"
#include "mcs51_menu/own_desk.hpp"

namespace mcs51_family {
namespace {

class Mcs51Family final : public programs::Family {
 public:
  Mcs51Family() : tables_(device::TypeTables<mcs51::TypeRow>::counted(mcs51::makers(), mcs51::kMakerCount)) {}

  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Mcs51Setup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<Mcs51Setup>(&state_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    auto module = std::make_unique<mcs51::Mcs51Module>(*p.port(), p.console(),
                                                       [this](std::uint16_t key) { return device_command(screens_, key); });
    state_.gang = &module->gang();
    return module;
  }

  std::vector<std::string> model_words() const override { return sim::chips::mcs51_names(); }

  // Four parts of the selected type unless DEVPROG_SIM_CHIP names others.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_mcs51_gang(description);
    const mcs51::TypeRow* row = tables_.row(s.mfgno, s.typno);
    const char* maker = tables_.maker_name(s.mfgno);
    if (!row || !maker) return nullptr;
    return sim::chips::make_mcs51_gang(mcu_eprom::model_name(std::string(maker) + row->name));
  }

  std::optional<operations::ScreenSet> operation_screens() const override { return gang_screens(state_); }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    state_.program = &program;
    program.set_menu(shell::MenuAction::SignatureRead, [this](shell::Program&) { signature_menu(screens_); });
  }

 private:
  // The desk of the command menus, made when the first one opens.
  operations::Desk& desk() {
    return desk_.of(*state_.program, [this](operations::Desk& d) { fit_desk(*state_.program, d); });
  }

  device::TypeTables<mcs51::TypeRow> tables_;
  mutable RunState state_;
  GangScreens screens_{state_, [this]() -> operations::Desk& { return desk(); }};
  mcs51_menu::OwnDesk desk_;
};

}  // namespace

std::unique_ptr<programs::Family> family() { return std::make_unique<Mcs51Family>(); }

}  // namespace mcs51_family
