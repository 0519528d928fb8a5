// hc711-mcu: the MOTOROLA table (each type fixing its zone and adaptor), the bootstrap
// module with its device image, a blank part of the selected type in the simulated
// socket unless DEVPROG_SIM_CHIP names one, and the operation screens.
#include <array>

#include "hc711/module.hpp"
#include "operations/sets.hpp"
#include "programs/family.hpp"
#include "sim/chips/hc11_bootstrap.hpp"

namespace programs::hc711_mcu {
namespace {

// The simulated part of each type.
constexpr std::array<const char*, hc711::kTypeCount> kParts{
    "mc68hc711e9", "mc68hc711d3", "mc68hc711k4", "mc68hc11e9",   "mc68hc711e9", "mc68hc711k4",
    "mc68hc711e20", "mc68s711e9", "mc68s711e9",  "mc68hc11f1",   "mc68hc711ka4", "mc68hc711ka4",
};

// The type set-up: the device zone and the buffer zone are the type's own addresses.
class Hc711Setup final : public shell::TypeSetup {
 public:
  Hc711Setup() : tables_(hc711::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  bool set_up(shell::TypeSetupContext& c) override {
    const std::optional<hc711::TypeRow> row = hc711::type_row(c.selection.typno);
    if (!row || c.selection.mfgno != 0) return false;
    row_ = row;
    type_ = c.selection.typno;
    c.zones.bufstart = c.zones.devstart = row->first;
    c.zones.bufend = c.zones.devend = row->end - 1;
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  void menu_state(shell::MenuState& state) const override { state.type_class = type_; }
  std::optional<hc711::TypeRow> row() const { return row_; }

 private:
  device::TypeTables<hc711::TypeRow> tables_;
  std::optional<hc711::TypeRow> row_;
  int type_ = 0;
};

class Hc711Family final : public Family {
 public:
  shell::TypeSetupFactory type_setup() const override {
    return [] { return std::make_unique<Hc711Setup>(); };
  }
  std::unique_ptr<shell::TypeSetup> make_type_setup() override {
    auto setup = std::make_unique<Hc711Setup>();
    setup_ = setup.get();
    return setup;
  }

  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    auto type = [this] { return setup_ ? setup_->row() : std::nullopt; };
    auto zone = [&p] { return hc711::Zone{p.zones().devstart, p.zones().devend}; };
    return std::make_unique<hc711::Hc711Module>(*p.port(), type, zone, p.buffers().main, p.buffers().second);
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc11_bootstrap_part(description);
    if (s.typno < 0 || s.typno >= hc711::kTypeCount) return nullptr;
    return sim::chips::make_hc11_bootstrap_part(kParts[std::size_t(s.typno)]);
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    return operations::screen_set_for("hc711-mcu");
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override {
    desk.target_zone = [&program](int flag) {
      program.target_zone().target_zone(flag, program.zones(), program.buffers().main);
    };
    desk.stat_zone = [&program] { program.device_selection().stat_zone(); };
  }

 private:
  Hc711Setup* setup_ = nullptr;  // the run's, made when the family is bound
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Hc711Family>(); }

}  // namespace programs::hc711_mcu
