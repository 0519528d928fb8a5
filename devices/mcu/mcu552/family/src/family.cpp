#include "mcu552_family/family.hpp"

#include <cstdio>
#include <optional>

#include "mcu552/module.hpp"
#include "mcu_eprom/engine.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "run_state.hpp"
#include "sim/chips/mcu/mcu552.hpp"
#include "mcu552_family/operation_screens.hpp"

namespace mcu552_family {
namespace {

using mcu552::TypeRow;

device::TypeTables<TypeRow> type_tables() { return device::TypeTables<TypeRow>::counted(mcu552::makers(), mcu552::kMakerCount); }

// feedstat_mcu: the zone from the row, clipped to the buffer held (words for a 16-bit
// type); the key table and the option byte reset.
class Mcu552Setup final : public shell::TypeSetup {
 public:
  explicit Mcu552Setup(RunState* state) : state_(state), tables_(type_tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }

  bool set_up(shell::TypeSetupContext& c) override {
    const TypeRow* row = tables_.row(c.selection.mfgno, c.selection.typno);
    if (!row) return false;
    shell::ZoneGlobals& z = c.zones;
    z.bufstart = z.devstart = 0;
    z.bufend = z.devend = row->size - 1;
    const bool word = row->word_wide != 0;
    const std::uint32_t held = c.buffer ? c.buffer->BufferLength() : 0;
    const std::uint32_t units = word ? held / 2 : held;
    const std::uint32_t buf_last = units > 1 ? units - 1 : 0;
    if (c.buffer && buf_last < z.bufend) z.bufend = buf_last;
    adaptor_ = mcu552::adaptor_name(row->adaptor);
    if (state_) {
      state_->key.reset(row->encryption);
      state_->option_data = 0xFF;
      if (state_->program) state_->program->target_zone().limits().word_mode = word;
    }
    return true;
  }
  std::string adaptor_name() const override { return adaptor_; }
  void status_drawn(console::Console& console) override {
    if (state_ && state_->program) set_menu_lines(console, *state_);
  }
  std::vector<std::string> row_faults() const override { return mcu552::row_faults(tables_); }

 private:
  RunState* state_;
  device::TypeTables<TypeRow> tables_;
  std::string adaptor_;
};

class Mcu552Family final : public programs::Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Mcu552Setup>(nullptr); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override { return std::make_unique<Mcu552Setup>(state_.get()); }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    state_->program = &p;
    mcu552::RunInputs inputs{[this] { return state_->selected(); }, [this] { return state_->zone(); }, p.buffers().main,
                             state_->key};
    auto module = std::make_unique<mcu552::Module>(*p.port(), p.console(), std::move(inputs),
                                                   [this](std::uint16_t key) { return device_command(*state_, desk(), key); });
    state_->device = &module->device();
    return module;
  }

  std::vector<std::string> model_words() const override { return sim::chips::mcu552_names(); }

  // A blank part of the selected type unless DEVPROG_SIM_CHIP names one.
  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_mcu552_part(description);
    const auto t = mcu552::select(s.mfgno, s.typno);
    if (!t) return nullptr;
    return sim::chips::make_mcu552_part(
        mcu_eprom::model_name(std::string(mcu552::makers()[std::size_t(s.mfgno)].name) + t->row->name));
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    std::optional<operations::ScreenSet> set = operations::mcu_set({mcu552_family::add_screens});
    if (set)
      use_word_forms(*set, [state = state_] {
        const auto t = state->selected();
        return t && t->row->word_wide != 0;
      });
    return set;
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    programs::fit_target_zone(program, desk);
  }

  void bind_own_screens(shell::Program& program) override {
    state_->program = &program;
    program.set_menu(shell::MenuAction::SignatureRead, [this](shell::Program&) { signature_menu(*state_, desk()); });
  }

 private:
  operations::Desk& desk() {
    if (!desk_) {
      shell::Program& p = *state_->program;
      port::Port* port = p.port();
      desk_ = std::make_unique<operations::Desk>(p.console(), *p.device(), port ? &port->checks : nullptr);
      fit_desk(p, *desk_);
    }
    return *desk_;
  }

  std::shared_ptr<RunState> state_ = std::make_shared<RunState>();
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<programs::Family> family() { return std::make_unique<Mcu552Family>(); }

}  // namespace mcu552_family
