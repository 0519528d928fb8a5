#include "mcs48_family/family.hpp"

#include "mcs48/module.hpp"
#include "mcs51_menu/own_desk.hpp"
#include "mcu_eprom_family/family.hpp"
#include "programs/family_frame.hpp"
#include "run_state.hpp"
#include "sim/chips/mcu/mcs48.hpp"
#include "mcs48_family/operation_screens.hpp"

namespace mcs48_family {
namespace {

class Mcs48Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<mcu_eprom_family::McuSetup>(mcs48::tables()); };
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    mcs48::Mcs48Module::Inputs in{[this] { return state_.selected(); }, [this] { return state_.zone(); },
                                  p.buffers().main};
    auto module = std::make_unique<mcs48::Mcs48Module>(*p.port(), p.console(), std::move(in));
    state_.gang = &module->gang();
    return module;
  }

  // Four parts of the selected type unless DEVPROG_SIM_CHIP names others.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_mcs48_gang(description);
    const std::optional<mcs48::Selected> t = mcs48::select(s.typno);
    return t ? sim::chips::make_mcs48_gang(mcu_eprom::model_name(t->row->name)) : nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    operations::ScreenSet set = operations::mcu_set({mcs48_family::add_socket1_screens});
    for (operations::ScreenEntry& e : gang_screens(state_).screens) set.screens.push_back(std::move(e));
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    state_.program = &program;
    programs::fit_target_zone(program, desk);
  }

 private:
  mutable RunState state_;
};

}  // namespace

std::unique_ptr<programs::Family> family() { return std::make_unique<Mcs48Family>(); }

}  // namespace mcs48_family
