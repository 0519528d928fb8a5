#include "c75x_family/family.hpp"

#include "c75x/module.hpp"
#include "mcu_eprom/engine.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "run_state.hpp"
#include "shell/type_setup.hpp"
#include "sim/chips/mcu/c75x.hpp"
#include "mcs51_menu/own_desk.hpp"
#include "device/code.hpp"
#include "device/row_rules.hpp"

namespace c75x_family {
namespace {

device::TypeTables<c75x::TypeRow> type_tables() {
  return device::TypeTables<c75x::TypeRow>::counted(c75x::makers(), c75x::kMakerCount);
}

class C75xSetup final : public shell::TypeSetup {
 public:
  explicit C75xSetup(RunState* state) : state_(state), tables_(type_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override { return c75x::row_faults(tables_); }
  bool set_up(shell::TypeSetupContext& c) override {
    const c75x::TypeRow* row = c75x::row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    shell::zone_from_type(c.zones, row->size);
    adaptor_ = row->adaptor;
    if (state_) state_->key.reset(row->table);
    return true;
  }
  std::string adaptor_name() const override { return adaptor_; }
  // The adaptor texts follow the wiring group.
  int adaptor_key(const device::Selection& s) const override {
    const c75x::TypeRow* row = c75x::row(s.mfgno, s.typno);
    return row ? int(device::code(row->group)) : 0;
  }
  void status_drawn(console::Console& console) override {
    if (state_ && state_->program) draw_type_lines(console, *state_);
  }

 private:
  RunState* state_;
  device::TypeTables<c75x::TypeRow> tables_;
  std::string adaptor_;
};

class C75xFamily final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<C75xSetup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<C75xSetup>(&state_); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_.program = &p;
    c75x::RunInputs inputs{[this] { return state_.type(); }, [this] { return state_.zone(); }, p.buffers().main,
                           state_.key};
    auto module = std::make_unique<c75x::Module>(*p.port(), p.console(), std::move(inputs),
                                                 [this](std::uint16_t key) { return device_command(state_, desk(), key); });
    state_.device = &module->device();
    return module;
  }

  std::vector<std::string> model_words() const override { return sim::chips::c75x_names(); }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_c75x_part(description);
    const c75x::TypeRow* row = c75x::row(s.mfgno, s.typno);
    if (!row) return nullptr;
    // "S87C751" is the 87C751 of PHILIPS.
    return sim::chips::make_c75x_part(mcu_eprom::model_name(std::string("philips") + (row->name + 1)));
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::mcu_set({operations::mcu_frames::add_ibm_recalibrated});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
    desk.chkclk = [&program] {
      if (program.port()) program.port()->delays.chkclk();
    };
  }

  void bind_own_screens(shell::Program& program) override {
    state_.program = &program;
    program.set_menu(shell::MenuAction::SignatureRead, [this](shell::Program&) { signature_menu(state_, desk()); });
    wrap_io_menu(program);
  }

 private:
  operations::Desk& desk() {
    return desk_.of(*state_.program, [this](operations::Desk& d) { fit_desk(*state_.program, d); });
  }

  // The fourth adaptor's types clear the right-hand panel for the I/O menu and draw
  // their status lines again after it.
  void wrap_io_menu(shell::Program& program) {
    shell::Program::MenuHandler io = program.menu(shell::MenuAction::IoBase);
    if (!io) return;
    program.set_menu(shell::MenuAction::IoBase, [this, io](shell::Program& p) {
      const c75x::TypeRow* t = state_.type();
      const bool wide = t && t->group == c75x::kWide;
      if (wide) p.console().clear_area(7, 40, 23, 79);
      io(p);
      if (wide) p.device_selection().stat_zone();
    });
  }

  RunState state_;
  mcs51_menu::OwnDesk desk_;
};

}  // namespace

std::unique_ptr<programs::Family> family() { return std::make_unique<C75xFamily>(); }

}  // namespace c75x_family
