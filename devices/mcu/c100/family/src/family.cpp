#include "c100_family/family.hpp"

#include "c100/module.hpp"
#include "c100_family/operation_screens.hpp"
#include "device/row_rules.hpp"
#include "mcs51_encryption/key_box.hpp"
#include "mcs51_menu/own_desk.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "run_state.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/mcu/c100.hpp"

namespace c100_family {
namespace {

device::TypeTables<c100::TypeRow> type_tables() {
  return device::TypeTables<c100::TypeRow>::counted(c100::makers(), c100::kMakerCount);
}

class C100Setup final : public shell::TypeSetup {
 public:
  explicit C100Setup(RunState* state) : state_(state), tables_(type_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<c100::TypeRow> kRules[] = {
        {"EPROM empty or beyond 64K", [](const c100::TypeRow& r) { return r.size > 0 && r.size <= 0x10000; }},
    };
    return device::rule_faults<c100::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const c100::TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    shell::zone_from_type(c.zones, row->size);
    if (state_) state_->key.reset(c100::kKeyBytes);
    return true;
  }
  void status_drawn(console::Console& console) override {
    if (state_ && state_->program) mcs51_encryption::draw_key_box(console, state_->key);
  }

 private:
  RunState* state_;
  device::TypeTables<c100::TypeRow> tables_;
};

constexpr const char* kBlankPart = "philips97c100";

class C100Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<C100Setup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<C100Setup>(&state_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    c100::RunInputs inputs{[this] { return state_.zone(); }, p.buffers().main, state_.key};
    auto module = std::make_unique<c100::Module>(*p.port(), p.console(), std::move(inputs),
                                                 [this](std::uint16_t key) { return device_command(state_, desk(), key); });
    state_.device = &module->device();
    return module;
  }

  std::vector<std::string> model_words() const override { return {kBlankPart}; }

  // A blank 97C100 unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection&, std::string_view description) override {
    return sim::chips::make_c100_part(description.empty() ? kBlankPart : description);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::mcu_set({c100_family::add_screens});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override { state_.program = &program; }

 private:
  operations::Desk& desk() {
    return desk_.of(*state_.program, [this](operations::Desk& d) { fit_desk(*state_.program, d); });
  }

  RunState state_;
  mcs51_menu::OwnDesk desk_;
};

}  // namespace

std::unique_ptr<programs::Family> family() { return std::make_unique<C100Family>(); }

}  // namespace c100_family
