// 68hc811-mcu: the MOTOROLA table (each type fixing its zone and adaptor), the bootstrap
// module with its work image, a blank part of the selected type in the simulated socket
// unless DEVPROG_SIM_CHIP names one, the operation screens and the program's own windows
// (G, A, D, C).
#include "hc11_screens/screen_parts.hpp"
#include "hc811/module.hpp"
#include "operations/sets.hpp"
#include "programs/family_frame.hpp"
#include "screens.hpp"
#include "sim/chips/mcu/hc11_bootstrap.hpp"
#include "hc11_screens/operation_screens.hpp"
#include "device/row_rules.hpp"

namespace programs::_68hc811_mcu {
namespace {

class Hc811Setup final : public shell::TypeSetup {
 public:
  Hc811Setup() : tables_(hc811::tables()) {}
  const device::MakerTypeTables& tables() const override { return tables_; }
  std::vector<std::string> row_faults() const override {
    static constexpr device::RowRule<hc811::TypeRow> kRules[] = {
        {"range reversed or beyond FFFFh", [](const hc811::TypeRow& r) { return r.first <= r.last && r.last <= 0xFFFF; }},
        {"no adaptor", [](const hc811::TypeRow& r) { return r.adaptor && *r.adaptor; }},
    };
    return device::rule_faults<hc811::TypeRow>(tables_, kRules);
  }
  bool set_up(shell::TypeSetupContext& c) override {
    const std::optional<hc811::TypeRow> row = hc811::type_row(c.selection.typno);
    if (!row || c.selection.mfgno != 0) return false;
    row_ = row;
    c.zones.bufstart = c.zones.devstart = row->first;
    c.zones.bufend = c.zones.devend = row->last;
    return true;
  }
  std::string adaptor_name() const override { return row_ ? row_->adaptor : ""; }
  std::optional<hc811::TypeRow> row() const { return row_; }

 private:
  device::TypeTables<hc811::TypeRow> tables_;
  std::optional<hc811::TypeRow> row_;
};

class Hc811Family final : public SetupFamily<Hc811Setup> {
 public:
  std::unique_ptr<device::Module> make_module(shell::Program& p) override {
    if (!p.port()) return nullptr;
    program_ = &p;
    auto type = [this] { return setup_ ? setup_->row() : std::nullopt; };
    auto module = std::make_unique<hc811::Hc811Module>(*p.port(), type, p.buffers().main, p.buffers().second);
    module->set_command([this](std::uint16_t key) { return command(key); });
    module_ = module.get();
    return module;
  }

  std::unique_ptr<sim::ChipModel> simulated_part(const device::Selection& s, std::string_view description) override {
    if (!description.empty()) return sim::chips::make_hc11_bootstrap_part(description);
    if (s.typno == 0) return sim::chips::make_hc11_bootstrap_part("mc68hc811e2");
    if (s.typno == 1) return sim::chips::make_hc11_bootstrap_part("mc68hc11a8");
    return nullptr;
  }

  std::optional<operations::ScreenSet> operation_screens() const override {
    const auto own = [this](void (*run)(operations::Desk&, const Hc811Screens&)) {
      return [this, run](operations::Desk& desk) {
        if (const std::optional<Hc811Screens> s = screens()) run(desk, *s);
      };
    };
    return operations::with_own_screens(hc11_screens::boot_screens(hc11_screens::BootScreens::Hc811),
                                        {{operations::Screen::Auto, own(auto_run)},
                                         {operations::Screen::Display, own(display_device)},
                                         {operations::Screen::Compare, own(compare_device)}});
  }

  void fit_desk(shell::Program& program, operations::Desk& desk) override { fit_zone_panels(program, desk); }

 private:
  std::optional<Hc811Screens> screens() const {
    const std::optional<hc811::TypeRow> row = setup_ ? setup_->row() : std::nullopt;
    if (!module_ || !row) return std::nullopt;
    return Hc811Screens{*module_, program_->buffers().main, program_->buffers().second, *row};
  }

  bool command(std::uint16_t key) {
    const std::optional<Hc811Screens> s = screens();
    if (key != 'G' || !s) return false;
    config_menu(own_desk(), *s);
    return true;
  }

  operations::Desk& own_desk() {
    if (!desk_) desk_ = hc11_screens::own_desk(*program_, *module_, [this] { return int(program_->selection().typno); });
    return *desk_;
  }

  shell::Program* program_ = nullptr;
  hc811::Hc811Module* module_ = nullptr;
  std::unique_ptr<operations::Desk> desk_;
};

}  // namespace

std::unique_ptr<Family> family() { return std::make_unique<Hc811Family>(); }

}  // namespace programs::_68hc811_mcu
